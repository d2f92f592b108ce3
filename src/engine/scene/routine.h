#pragma once

#include <coroutine>
#include <utility>

// Work spread over frames: a coroutine that says `co_await NextFrame()` and is handed to
// Component::StartRoutine. Its arguments must be values, since it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Runs to the next wait.
    void Step() const { handle_.resume(); }
    bool done() const { return handle_.done(); }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

using NextFrame = std::suspend_always;
