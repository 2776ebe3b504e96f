#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Vantorel::Platform {

/// A coroutine that a component runs across frames. Write one as a member that returns `Routine` and
/// co_awaits `WaitForSeconds` or `NextFrame`, and hand it to `Component::StartRoutine`:
///
///     Routine Blink() {
///         for (;;) {
///             label.SetEnabled(!label.IsEnabled());
///             co_await WaitForSeconds{0.5f};
///         }
///     }
///     StartRoutine("Blink", Blink());
///
/// Nothing runs until it is started; a routine that is never started is freed unrun.
class Routine {
public:
    struct promise_type { // NOLINT(readability-identifier-naming): the name coroutines look for
        /// Scaled seconds to wait after the current suspension; 0 waits for the next frame.
        double waitSeconds = 0.0;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept
        : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Gives up the coroutine; the caller destroys it.
    [[nodiscard]] Handle Release() { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle handle)
        : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = nullptr;
        }
    }

    Handle handle_;
};

/// Waits `seconds` of scaled game time, and at least until the next frame.
struct WaitForSeconds {
    float seconds = 0.0f;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        routine.promise().waitSeconds = static_cast<double>(seconds);
    }
    void await_resume() const noexcept {}
};

/// Waits until the routines of the next frame run.
struct NextFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept { routine.promise().waitSeconds = 0.0; }
    void await_resume() const noexcept {}
};

/// Names one started routine, to stop it. A default handle names none.
struct RoutineHandle {
    std::uint64_t id = 0;

    [[nodiscard]] bool IsValid() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

} // namespace Vantorel::Platform
