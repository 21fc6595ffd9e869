#pragma once

#include "Engine/Core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class Component;
class RoutineTask;

/// A resumable sequence owned by a component: a C++20 coroutine that waits with co_await on NextFrame(),
/// Seconds(), RealSeconds(), Until(), EndOfFrame(), another Routine or a RoutineHandle. Take parameters by value;
/// a lambda with captures must never itself be a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine() { Reset(); }

    /// Waiting for a nested routine runs it at once, as part of this one; stopping this one stops it too.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    Handle Release() { return std::exchange(_handle, {}); }

private:
    // Safe to run twice: g++ 12 may destroy a co_await operand twice.
    void Reset() noexcept {
        if (_handle) {
            Handle handle = _handle;
            _handle = {};
            handle.destroy();
        }
    }

    Handle _handle;
};

struct Routine::promise_type {
    RoutineTask* task = nullptr; ///< the top-level run this step belongs to
    std::coroutine_handle<promise_type> parent; ///< the routine waiting for this one, if nested
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
};

/// A weak handle to a running routine; stale handles are harmless. Awaiting one waits until it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineTask* task);
    RoutineTask* Task() const { return IsRunning() ? _task : nullptr; }
    bool IsRunning() const { return _handle.IsAlive(); }
    explicit operator bool() const { return IsRunning(); }
    ObjectHandle Handle() const { return _handle; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle waiting) noexcept;
    void await_resume() const noexcept {}

private:
    RoutineTask* _task = nullptr;
    ObjectHandle _handle;
};

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, ScaledTime, RealTime, Condition, Routine, EndOfFrame } kind = Kind::Frame;
    uint64_t frame = 0; ///< the frame in which the wait began
    double until = 0; ///< clock value for time waits
    std::function<bool()> condition; ///< for Condition
    ObjectHandle routine; ///< for Routine
};

namespace detail {
void SuspendRoutine(Routine::Handle waiting, RoutineWait wait);
double ScaledClock();
double RealClock();
uint64_t FrameNumber();

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) { SuspendRoutine(waiting, std::move(wait)); }
    void await_resume() const noexcept {}
};
} // namespace detail

/// Resumes in the next frame's routine pass.
inline detail::WaitAwaiter NextFrame() {
    return {{RoutineWait::Kind::Frame, detail::FrameNumber()}};
}
/// Resumes once this many seconds of scaled game time have passed, never in the same frame.
inline detail::WaitAwaiter Seconds(double seconds) {
    return {{RoutineWait::Kind::ScaledTime, detail::FrameNumber(), detail::ScaledClock() + seconds}};
}
/// Resumes once this many seconds of real time have passed, whatever the time scale.
inline detail::WaitAwaiter RealSeconds(double seconds) {
    return {{RoutineWait::Kind::RealTime, detail::FrameNumber(), detail::RealClock() + seconds}};
}
/// Resumes at the end of this frame, after drawing.
inline detail::WaitAwaiter EndOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, detail::FrameNumber()}};
}

namespace detail {
struct ConditionAwaiter {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle waiting) {
        SuspendRoutine(waiting, {RoutineWait::Kind::Condition, FrameNumber(), 0, condition});
    }
    void await_resume() const noexcept {}
};
} // namespace detail

/// Resumes once the condition holds; does not suspend when it already holds. The condition is kept, so a
/// temporary with a destructor is refused: name it on the line before.
template <class F>
detail::ConditionAwaiter Until(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "g++ 12 may destroy this temporary twice inside co_await: give it a name on the line before");
    return {std::function<bool()>(std::forward<F>(condition))};
}
/// Resumes once the condition stops holding.
template <class F>
detail::ConditionAwaiter While(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "g++ 12 may destroy this temporary twice inside co_await: give it a name on the line before");
    return {[condition = std::function<bool()>(std::forward<F>(condition))] { return !condition(); }};
}
