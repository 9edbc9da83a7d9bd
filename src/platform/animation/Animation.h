#pragma once

#include "platform/animation/AnimationState.h"
#include "platform/animation/BoneBinding.h"
#include "platform/object/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The clip player: clips addressed by name, one (or two while cross-fading) playing at a time. Each
// frame the playing clips advance on game time (so nothing moves at time scale 0) by their speed and
// drive the local transforms of the bones they name, found under this object.
class Animation final : public Behaviour {
public:
    ENGINE_CLONEABLE(Animation)
    Animation() = default;
    Animation(const Animation& other);

    // Adds a clip under its own name (or the given one); an existing clip of that name is replaced.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);
    std::size_t clipCount() const { return states_.size(); }
    // The state of a clip, or null when there is no clip of that name.
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    AnimationState* operator[](std::string_view name) { return state(name); }

    // The clip that Play() without a name plays, and that starts when the player is first enabled if
    // playAutomatically is set.
    void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    const std::string& defaultClip() const { return defaultClip_; }
    bool playAutomatically = true;

    // Plays the clip at once, stopping every other clip. A clip that is already playing goes on from
    // its current time. Returns false when there is no such clip.
    bool Play(std::string_view name);
    bool Play();
    // Fades the clip in over fadeSeconds while every other playing clip fades out and stops.
    bool CrossFade(std::string_view name, float fadeSeconds = 0.3f);
    // Stopping a clip rewinds it.
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Advances the playing clips by seconds of clip time (before their speeds) and poses the bones.
    // Update does this with the frame's game time.
    void Advance(float seconds);
    // Poses the bones for the current times without advancing.
    void Sample();

    void Start() override;
    void Update() override;

private:
    AnimationState* Find(std::string_view name);
    void StopState(AnimationState& state);

    std::vector<AnimationState> states_;
    std::string defaultClip_;
    BoneBinding bones_;
};

} // namespace engine
