/*
 * Opens an SDL window with a GL context, loads the GL functions through it, and turns SDL's event
 * queue into calls on Input. Open does the setup in a fixed order (video system, window, context,
 * function table), and the other methods rely on it having succeeded, since they use window_ and
 * gl_ unchecked. Mouse and touch positions both leave here in drawable pixels with y growing
 * upwards. mouseDown_ and fingerSlots_ carry the pressed state from one PumpEvents call to the
 * next, so a drag can span many frames.
 */
#include "platform/window/Window.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/gl/GlFunctions.h"

namespace engine {

namespace {
SDL_Window* AsWindow(void* w) { return static_cast<SDL_Window*>(w); }

// Asks for an ES 3.0 context first, then desktop GL 3.3 core.
SDL_GLContext MakeContext(SDL_Window* window, bool& gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
        gles = true;
        return context;
    }
    // SDL keeps attributes between attempts, so the profile and both version numbers are replaced;
    // a profile mask left over would ask for ES again.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    // gles_ starts out true in the class, so the fallback has to clear it. A null result here
    // means both attempts failed, which Open reports.
    gles = false;
    return SDL_GL_CreateContext(window);
}

// SDL's y grows downwards; the game's screen y grows upwards from the bottom edge.
glm::vec2 ToScreen(SDL_Window* window, int x, int y) {
    // Mouse events count in window units, which differ from pixels on a high-DPI display. With an
    // 800x600 window and a 1600x1200 drawable, both scales are 2, so a click at (100, 50) becomes
    // (200, 1200 - 100) = (200, 1100).
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    int dw = 0;
    int dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    // A window size of zero would divide by zero, so the scale falls back to 1.
    const float sx = w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
}
} // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    // Mouse and touch stay separate: with both on, a drag would arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start the video system: ") + SDL_GetError());
        return nullptr;
    }
    // SDL keeps the screen awake by default; the game lets the system's own sleep setting apply.
    SDL_EnableScreenSaver();
    // These must be set before the window is created, because its pixel format is chosen from
    // them.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        // No Window object exists yet whose destructor could balance SDL_InitSubSystem, so this
        // path does it by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The GL driver stays loaded for the life of the process: unloaded with the window, the memory it keeps
    // for itself would look leaked to the sanitizer build's leak check, and a later window loads it again.
    SDL_GL_LoadLibrary(nullptr);
    // From here on result owns what has been opened: storing each handle at once lets the early
    // returns below clean up through ~Window.
    auto result = std::make_unique<Window>(OpenKey{});
    result->window_ = window;
    result->context_ = MakeContext(window, result->gles_);
    if (result->context_ == nullptr) {
        Log::Error(std::string("cannot make a GL context: ") + SDL_GetError());
        return nullptr;
    }
    // Loading the functions and every later GL call need this context to be current on the calling
    // thread.
    SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(result->context_));
    // The game paces its own frames: swap intervals are not honoured everywhere (Xvfb).
    SDL_GL_SetSwapInterval(0);
    result->gl_ = std::make_unique<gl::Functions>();
    const std::vector<std::string> missing = result->gl_->Load(SDL_GL_GetProcAddress);
    // A function that did not load is only worth a warning; HasRendererFunctions below decides
    // whether the window is usable.
    if (!missing.empty()) {
        std::string names;
        for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
        Log::Warning("GL functions that did not load: " + names);
    }
    if (!result->gl_->HasRendererFunctions()) {
        Log::Error("cannot draw: the GL context lacks functions the renderer needs");
        return nullptr;
    }
    Log::Info(std::string("window open with ") + (result->gles_ ? "GL ES 3.0" : "GL 3.3 core"));
    return result;
}

Window::Window(OpenKey) {}

// The context goes before the window it was made for, and the video system last. context_ is null
// when MakeContext failed, while the window still has to be destroyed.
Window::~Window() {
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr) SDL_DestroyWindow(AsWindow(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::PumpEvents(Input& input) {
    SDL_Window* window = AsWindow(window_);
    // Set on every call, before any event is read, so input has the size that the positions below
    // are scaled to.
    input.SetScreenSize(drawableSize());
    // A touch finger's slot, taken on the way down; -1 when the finger is unknown or no slot is free.
    auto slotOf = [this](const SDL_TouchFingerEvent& finger, bool take) {
        // Held fingers are searched first even when taking, so a second down event for a known
        // finger keeps its slot instead of occupying two.
        for (int slot = 0; slot < kFingerSlots; ++slot) {
            const FingerSlot& s = fingerSlots_[slot];
            // A freed slot keeps its old ids, so the down flag has to be tested along with them.
            if (s.down && s.touchId == finger.touchId && s.fingerId == finger.fingerId) return slot;
        }
        if (!take) return -1;
        // The lowest free slot is taken. With all ten in use an eleventh finger gets -1, and its
        // later motion and release are ignored too, because no slot ever holds it.
        for (int slot = 0; slot < kFingerSlots; ++slot) {
            if (fingerSlots_[slot].down) continue;
            fingerSlots_[slot] = {true, finger.touchId, finger.fingerId};
            return slot;
        }
        return -1;
    };
    // Finger positions come normalised to the window, y down.
    auto fingerAt = [this](const SDL_TouchFingerEvent& finger) {
        // On a 1000x800 drawable, a finger at (0.25, 0.25) lands at (250, 0.75 * 800) = (250,
        // 600).
        const glm::vec2 size(drawableSize());
        return glm::vec2(finger.x * size.x, (1.0f - finger.y) * size.y);
    };
    // Returns false and leaves out untouched for a key the game does not use.
    auto keyOf = [](SDL_Keycode key, Key& out) {
        switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            out = Key::Left;
            return true;
        case SDLK_RIGHT:
        case SDLK_d:
            out = Key::Right;
            return true;
        case SDLK_UP:
        case SDLK_w:
            out = Key::Up;
            return true;
        case SDLK_DOWN:
        case SDLK_s:
            out = Key::Down;
            return true;
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            out = Key::Back;
            return true;
        case SDLK_SPACE:
            out = Key::Space;
            return true;
        case SDLK_RETURN:
            out = Key::Enter;
            return true;
        default:
            return false;
        }
    };
    // Local to this call: only the call that takes SDL_QUIT off the queue returns false, so the
    // caller must act on it then. The loop still drains the events behind it.
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) input.SetScreenSize(drawableSize());
            break;
        // The mouse is finger 0. Mouse events that SDL makes from touches, and touches it makes from the
        // mouse, are dropped: each press arrives once, as what it really was.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                input.PointerDown(Input::kMouseFinger, ToScreen(window, event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only between a left press and its release, so hovering never reaches
            // input.
            if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
                input.PointerMove(Input::kMouseFinger, ToScreen(window, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without a recorded press is dropped, so input gets no mouse PointerUp
            // without an earlier PointerDown.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                mouseDown_) {
                mouseDown_ = false;
                input.PointerUp(Input::kMouseFinger, ToScreen(window, event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            if (const int slot = slotOf(event.tfinger, true); slot >= 0)
                input.PointerDown(slot + 1, fingerAt(event.tfinger));
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            if (const int slot = slotOf(event.tfinger, false); slot >= 0)
                input.PointerMove(slot + 1, fingerAt(event.tfinger));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            if (const int slot = slotOf(event.tfinger, false); slot >= 0) {
                // Only the flag is cleared; the slot number stays valid for the PointerUp below,
                // and the next new finger may reuse it.
                fingerSlots_[slot].down = false;
                input.PointerUp(slot + 1, fingerAt(event.tfinger));
            }
            break;
        case SDL_KEYDOWN: {
            // Holding a key down makes the system repeat it; only the first press counts, for F11
            // as well.
            if (event.key.repeat != 0) break;
            if (event.key.keysym.sym == SDLK_F11) {
                // SDL_WINDOW_FULLSCREEN_DESKTOP consists of more than one bit and includes
                // SDL_WINDOW_FULLSCREEN, so the whole mask is compared rather than tested for
                // non-zero.
                const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                                  SDL_WINDOW_FULLSCREEN_DESKTOP;
                if (SDL_SetWindowFullscreen(
                        window, full ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0)
                    Log::Warning(std::string("cannot change to or from full screen: ") + SDL_GetError());
                input.SetScreenSize(drawableSize());
                break;
            }
            // Only a starting value: it is used solely after keyOf has overwritten it.
            Key key = Key::Enter;
            if (keyOf(event.key.keysym.sym, key)) input.PressKey(key);
            break;
        }
        default:
            break;
        }
    }
    return open;
}

void Window::Clear(float r, float g, float b) {
    const glm::ivec2 size = drawableSize();
    // glClear ignores the viewport; it is set here so that what is drawn next covers the whole
    // drawable, even after a resize.
    gl_->Viewport(0, 0, size.x, size.y);
    gl_->ClearColor(r, g, b, 1.0f);
    gl_->Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Image Window::ReadPixels() const {
    Image image;
    const glm::ivec2 size = drawableSize();
    image.width = size.x;
    image.height = size.y;
    // Four bytes per pixel. The casts come before the multiplication so that it is done in
    // std::size_t rather than int.
    image.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    // Rows must be packed without padding to fit the buffer: under an alignment of 8, a row of 3
    // pixels (12 bytes) would take up 16.
    gl_->PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_->ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads from the bottom row up.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    // Swaps row y with its mirror row up to the middle. With 5 rows, 0 trades with 4 and 1 with 3,
    // while row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - y) * row));
    return image;
}

void Window::Finish() const { gl_->Finish(); }

// With double buffering the back buffer's content is undefined after the swap, which is why
// ReadPixels has to come first.
void Window::Present() { SDL_GL_SwapWindow(AsWindow(window_)); }

// Asks SDL each time instead of caching, so a resize shows at once. The result is in pixels, not
// window units.
glm::ivec2 Window::drawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(AsWindow(window_), &w, &h);
    return {w, h};
}

} // namespace engine
