#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace engine {
class GameObject;
class Label;
} // namespace engine

// The resume dialog: "Start in" over a number that counts down from numberBegin. The pause dialog stops
// the game clock, shows this dialog and calls StartCount; the number (a copy of effectTimeShow, counted
// by its UpdateCountTime) starts the clock again when it reaches 0.
class MessageTimeCount final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(MessageTimeCount)
    // Methods other code calls by name.
    static constexpr std::string_view kStartCountMethod = "StartCount";

    engine::Handle<engine::GameObject> effectTimeShow; // template of the counting number, kept hidden
    glm::vec3 pointShow{0.0f, -35.0f, 0.0f};           // where the number appears, inside this dialog
    int numberBegin = 3;                               // the first number shown
    engine::Handle<engine::Label> textStartIn;

    // Starts the countdown: the title in the current language, and a new number under this dialog.
    void StartCount();

    void DeclareMethods(engine::MethodTable& table) override;
};
