#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace tolvane {

// Seconds each number of the resume countdown stays on screen.
inline constexpr float kCountStepSeconds = 1.0f;

// The template of the resume countdown's number (MessageTimeCount::effectTimeShow), hidden: a large label
// with its UpdateCountTime and an animator on real time whose one looping state pops the label in scale
// at the start of every number and, at the end of each cycle, calls UpdateValueCount. So the count goes
// on while the game clock stands at time scale 0, one number every kCountStepSeconds.
engine::GameObject& BuildCountEffect(engine::World& world, engine::GameObject* parent = nullptr);

} // namespace tolvane
