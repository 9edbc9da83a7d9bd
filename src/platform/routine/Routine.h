#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/time/TimeMode.h"

namespace engine {

class RoutineScheduler;

// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { Frame, Seconds, Until };
    Kind kind = Kind::Frame;
    double dueTime = 0.0;          // Seconds: time at which it is due, on the clock of `mode`
    TimeMode mode = TimeMode::Scaled;
    std::function<bool()> until;   // Until: resumes once this holds
    std::uint64_t notBeforeFrame = 0; // never resumed in the frame in which it suspended
};

// A routine that waits: a C++20 coroutine owned by a behaviour and resumed by the world between frames.
//   Routine Fetch() { co_await WaitSeconds(0.1f); co_await WaitUntil([&] { return done; }); }
// Started with Behaviour::StartRoutine; it runs at once up to its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        RoutineScheduler* scheduler = nullptr;
        RoutineWait wait;
        std::exception_ptr exception;
        std::shared_ptr<bool> finished = std::make_shared<bool>(false);
    };
    using Coro = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine frame to the scheduler.
    Coro Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine inside another starts it under the same owner and waits until it has finished.
    struct ChildAwaiter {
        Coro child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    explicit Routine(Coro handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Coro handle_;
};

using RoutineId = std::uint64_t;

// Resumes after the given seconds of game time (frozen while the time scale is 0), or of real time with
// TimeMode::Unscaled.
struct WaitSeconds {
    float seconds;
    TimeMode mode = TimeMode::Scaled;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame in which the condition holds (checked once per frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

} // namespace engine
