#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

#include <string_view>

namespace engine {
class GameObject;
class Label;
} // namespace engine

// The number of the resume countdown. Its own animation (on real time, since the game stands still while
// it counts) calls UpdateValueCount once per number; each call counts one down, and the call that reaches
// 0 sets the game clock going again, hides the resume dialog and removes the number.
class UpdateCountTime final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(UpdateCountTime)
    // Methods other code calls by name.
    static constexpr std::string_view kUpdateValueCountMethod = "UpdateValueCount";

    static constexpr float kNormalTimeScale = 1.0f;

    engine::Handle<engine::GameObject> parentMe; // the dialog to hide at the end
    int timeBegin = 0;                           // the number shown now

    // One count step.
    void UpdateValueCount();

    void Start() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    void ShowNumber();

    engine::Handle<engine::Label> myText;
    bool finished_ = false; // the count reached 0: later steps of the animation change nothing
};
