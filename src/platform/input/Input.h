#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class Key { Left, Right, Up, Down, Back, Space, Enter };

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen, in pixels with (0, 0) at the bottom left.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// The input of one frame: fingers, keys pressed in this frame, the screen size. The window (or a script,
// headless) feeds it before the frame's behaviours run; it is the same for both.
class Input {
public:
    const std::vector<Touch>& touches() const { return touches_; }
    bool KeyPressed(Key key) const;
    glm::ivec2 screenSize() const { return screenSize_; }

    // --- fed by the window or a script ---
    void BeginFrame();
    void PointerDown(int fingerId, glm::vec2 position);
    void PointerMove(int fingerId, glm::vec2 position);
    void PointerUp(int fingerId, glm::vec2 position);
    void PressKey(Key key) { keys_.push_back(key); }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }

private:
    Touch* Find(int fingerId);
    std::vector<Touch> touches_;
    std::vector<Key> keys_;
    glm::ivec2 screenSize_{480, 800};
};

} // namespace engine
