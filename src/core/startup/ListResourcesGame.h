#pragma once

#include "core/ListTemplates.h"
#include "core/Modules.h"
#include "platform/image/Image.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"
#include "platform/ui/Font.h"

#include <memory>
#include <vector>

namespace engine {
class AudioSource;
class Label;
} // namespace engine

// The clips the resource holder hands to the hub, each under the hub's own name.
#define LIST_RESOURCES_CLIPS(X)                                                                              \
    X(audioBackgrond)                                                                                        \
    X(audioRoadBonus)                                                                                        \
    X(audioButton)                                                                                           \
    X(audioTapPlay)                                                                                          \
    X(audioOpenBox)                                                                                          \
    X(audioSwipeMove)                                                                                        \
    X(audioSwipeUp)                                                                                          \
    X(audioSwipeDown)                                                                                        \
    X(audioUpSkis)                                                                                           \
    X(audioCollider)                                                                                         \
    X(audioColliderDie)                                                                                      \
    X(audioSurprise)                                                                                         \
    X(audioShowMessage)                                                                                      \
    X(audioRocket)                                                                                           \
    X(audioCable)                                                                                            \
    X(audioTrapoline)                                                                                        \
    X(audioBrokenGlass)                                                                                      \
    X(audioParReborn)                                                                                        \
    X(audioParColSkis)                                                                                       \
    X(audioBonusText)                                                                                        \
    X(audioEatBonusBox)                                                                                      \
    X(audioPoStart)                                                                                          \
    X(audioPoNear)                                                                                           \
    X(audioPoFar)

// The resource holder of the loading scene: the pictures, fonts, sound players and clips the scene
// provides. Once, before the first frame (after the start-up loader has loaded saved progress, so the
// language is known), it hands the language pictures and fonts to the language tables and everything
// else to the hub, labels its "wait a moment" text and asks for 60 frames a second.
class ListResourcesGame final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(ListResourcesGame)

    static constexpr int targetFrameRate = 60;

    std::vector<engine::Sprite> listIconLang;
    std::vector<std::shared_ptr<const engine::Font>> listFontLangA, listFontLangB;
    std::vector<engine::Sprite> listIconItem;  // the power-up timer panels' pictures
    std::vector<engine::Sprite> listIconBonus; // the reward pictures, by reward kind
    std::vector<ListMissionsClass> listMissions;
    std::vector<ListChallengeClass> listChallenge;
    engine::Sprite iconHeadStart, iconScoreBooster, iconAvatarNull;
    engine::Handle<engine::Label> textWaitAMoment;
    std::vector<engine::Handle<engine::AudioSource>> audioSource;
#define LIST_RESOURCES_DECLARE_CLIP(name) Modules::Clip name;
    LIST_RESOURCES_CLIPS(LIST_RESOURCES_DECLARE_CLIP)
#undef LIST_RESOURCES_DECLARE_CLIP

    void Start() override;
};
