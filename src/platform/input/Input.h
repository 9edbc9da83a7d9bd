#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace engine {

// Left, Right, Up and Down are the swipe keys (the arrows and W A S D on a keyboard); Space is the double
// tap; Back is the device's back key (Escape and Backspace on a keyboard).
enum class Key { Left, Right, Up, Down, Back, Space, Enter };

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen, in pixels with (0, 0) at the bottom left.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerEventKind { Down, Move, Up };

// One thing a finger did, in the order it happened within the frame: a quick tap that goes down and up
// between two frames, or a drag there and back, is all seen.
struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Down;
    int fingerId = 0;
    glm::vec2 position{0.0f};
};

// The input of one frame: fingers, keys pressed in this frame, the screen size. The window (or a script,
// headless) feeds it before the frame's behaviours run; it is the same for both. The mouse is finger 0;
// touch fingers have ids from 1 up.
class Input {
public:
    static constexpr int kMouseFinger = 0;

    // The fingers on the screen (a finger lifted this frame is still here, Ended).
    const std::vector<Touch>& touches() const { return touches_; }
    // What the fingers did this frame, in order.
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    bool KeyPressed(Key key) const;
    // The keys pressed this frame, in the order they were pressed.
    const std::vector<Key>& keys() const { return keys_; }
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
    std::vector<PointerEvent> pointerEvents_;
    std::vector<Key> keys_;
    glm::ivec2 screenSize_{480, 800};
};

} // namespace engine
