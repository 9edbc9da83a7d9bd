#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

#include <glm/vec4.hpp>
#include <string>
#include <string_view>

namespace engine {
class Picture;
}

// The loading screen: hands the two pools to the hub, starts the track-piece pool builder, fills the
// progress bar while it builds, closes with the transition panel and then loads the main scene. Every
// step after CallStart is a deferred call by name.
class LoadController final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(LoadController)
    // Methods other code calls by name.
    static constexpr std::string_view kCallStartMethod = "CallStart";
    static constexpr std::string_view kCallRunMethod = "CallRun";
    static constexpr std::string_view kCheckProgressMethod = "CheckProgress";
    static constexpr std::string_view kNextSceneMethod = "NextScene";
    // The transition panel's close, called by name on effectPanel (its behaviour belongs to the main page's
    // widgets).
    static constexpr std::string_view kEffectPanelCloseMethod = "CallClose";

    static constexpr float timeBeforeRun = 1.0f;       // from CallStart to the start of the pool builder
    static constexpr float timeCheckProgress = 0.02f;  // between two looks at the pool's progress
    static constexpr float timeBeforeNextScene = 1.2f; // from the full bar to the scene load

    std::string nameSceneLoad = "MainGame";
    engine::Handle<engine::GameObject> poolTerrains; // carries the track-piece pool builder
    engine::Handle<engine::GameObject> poolOthers;   // carries the high-item controller
    engine::Handle<engine::Picture> imgProgress;
    glm::vec4 colorStart{1.0f};
    glm::vec4 colorEnd{1.0f};
    engine::Handle<engine::GameObject> effectPanel;

    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

    void DeclareMethods(engine::MethodTable& table) override;

private:
    // The pool builder's built share, 0 to 1.
    float PoolProgress();
    bool reportedNoBuilder_ = false;
};
