#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/image/Image.h"

namespace engine {

class Input;
namespace gl {
struct Functions;
}

// The desktop window with its GL ES 3.0 context (GL 3.3 core when ES is not offered). The mouse is the
// finger (a drag is a swipe), the arrow keys swipe and Escape is the device's back key.
class Window {
public:
    // Opens the window; returns nullptr (and logs why) when no display or GL context is available.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    // Only Open can make the key, so only Open makes windows.
    class OpenKey {
        friend class Window;
        OpenKey() = default;
    };
    explicit Window(OpenKey);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Moves this frame's events into input; returns false once the window was closed.
    bool PumpEvents(Input& input);
    // Fills the frame with one colour (the renderer draws over it).
    void Clear(float r, float g, float b);
    void Present();
    // Waits until the GPU has done every command given so far (for timing a frame's whole cost).
    void Finish() const;
    // What the frame drawn so far shows (call before Present), rows from the top.
    Image ReadPixels() const;
    glm::ivec2 drawableSize() const;
    bool isGles() const { return gles_; }
    // The context's GL functions, loaded once when the window opened.
    const gl::Functions& gl() const { return *gl_; }

private:
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = true;
    std::unique_ptr<gl::Functions> gl_;
    bool mouseDown_ = false;
    // --- input
    // The touch fingers now down, each under the game's finger id of its slot + 1 (the mouse is finger 0).
    struct FingerSlot {
        bool down = false;
        long long touchId = 0; // SDL's device and finger ids
        long long fingerId = 0;
    };
    static constexpr int kFingerSlots = 10;
    FingerSlot fingerSlots_[kFingerSlots]{};
};

} // namespace engine
