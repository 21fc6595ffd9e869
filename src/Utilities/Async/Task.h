#pragma once

#include "Utilities/Async/CancellationToken.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quib {

/// The failure that a cancelled task reports to whoever awaits it.
class TaskCancelledError : public std::runtime_error {
public:
    TaskCancelledError() : std::runtime_error("A task was canceled.") {}
};

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

namespace impl {

/// What runs when a task ends: a function, or a suspended coroutine that is resumed. A coroutine that is never resumed
/// (its task is abandoned) is destroyed with its continuation, so abandoned chains free themselves.
class TaskContinuation {
public:
    explicit TaskContinuation(std::function<void()> call) : _call(std::move(call)) {}
    explicit TaskContinuation(std::coroutine_handle<> frame) : _frame(frame) {}
    TaskContinuation(TaskContinuation&& other) noexcept
        : _call(std::move(other._call)), _frame(std::exchange(other._frame, {})) {}
    TaskContinuation& operator=(TaskContinuation&&) = delete;
    ~TaskContinuation() {
        if (_frame)
            std::exchange(_frame, {}).destroy();
    }
    void Run() {
        if (_frame)
            std::exchange(_frame, {}).resume();
        else if (_call)
            _call();
    }

private:
    std::function<void()> _call;
    std::coroutine_handle<> _frame;
};

struct TaskStateBase {
    TaskStatus status = TaskStatus::Running;
    std::exception_ptr error;
    std::vector<TaskContinuation> continuations;

    bool TryFinish(TaskStatus ending, std::exception_ptr failure = nullptr) {
        if (status != TaskStatus::Running)
            return false;
        status = ending;
        error = std::move(failure);
        std::vector<TaskContinuation> waiting = std::move(continuations);
        continuations.clear();
        for (TaskContinuation& continuation : waiting)
            continuation.Run();
        return true;
    }
    /// A failure that is a cancellation ends the task as cancelled.
    bool TryFail(std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const TaskCancelledError&) {
            return TryFinish(TaskStatus::Cancelled, std::move(failure));
        } catch (...) {
            return TryFinish(TaskStatus::Failed, std::move(failure));
        }
    }
    /// Nobody can end the task any more: waiting coroutines are destroyed unresumed and callbacks dropped.
    void Abandon() {
        std::vector<TaskContinuation> waiting = std::move(continuations);
        continuations.clear();
    }
    void RethrowFailure() const {
        if (status == TaskStatus::Cancelled && !error)
            throw TaskCancelledError();
        if (error)
            std::rethrow_exception(error);
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> result;
};
template <>
struct TaskState<void> : TaskStateBase {};

} // namespace impl

template <class T>
class TaskSource;

/// Work that ends later with a result (or none, for Task<>), a failure or a cancellation. Everything happens on the
/// main thread: a continuation runs inside the call that ends the task, or at once when the task has already ended.
/// A function returning Task<T> may be a coroutine that co_awaits other tasks; it starts at once, runs until its
/// first wait, and a TaskCancelledError leaving it ends its task as cancelled.
template <class T = void>
class [[nodiscard]] Task {
public:
    using State = impl::TaskState<T>;

    /// A task that has already ended.
    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<State>();
        state->result.emplace(std::move(value));
        state->status = TaskStatus::Succeeded;
        return Task(std::move(state));
    }
    static Task Completed() requires std::is_void_v<T> {
        auto state = std::make_shared<State>();
        state->status = TaskStatus::Succeeded;
        return Task(std::move(state));
    }
    static Task FromError(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->TryFail(std::move(error));
        return Task(std::move(state));
    }
    static Task Cancelled() {
        auto state = std::make_shared<State>();
        state->TryFinish(TaskStatus::Cancelled);
        return Task(std::move(state));
    }

    /// A task that never ends; for fields not yet given work.
    Task() = default;
    Task(const Task&) = default;
    Task(Task&&) noexcept = default;
    Task& operator=(const Task&) = default;
    Task& operator=(Task&&) noexcept = default;
    // Releasing explicitly makes a second destruction harmless: g++ 12 may destroy a co_await operand twice.
    ~Task() { _state.reset(); }

    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Running; }
    /// Ended in any way.
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Failed; }
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }
    /// The failure of a failed or cancelled task, else nullptr.
    std::exception_ptr Error() const { return _state ? _state->error : nullptr; }

    /// The result; rethrows the failure of a failed or cancelled task, and throws std::logic_error while running.
    decltype(auto) Result() const {
        RequireEnded();
        _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return static_cast<const T&>(*_state->result);
    }

    /// Calls continuation when the task ends, or now when it has ended. A task that never ends never calls it.
    void OnCompleted(std::function<void()> continuation) const {
        if (!_state || IsCompleted()) {
            if (_state)
                continuation();
            return;
        }
        _state->continuations.emplace_back(std::move(continuation));
    }

    bool await_ready() const noexcept { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiting) const {
        if (!_state)
            throw std::logic_error("awaiting a task that was never given work");
        _state->continuations.emplace_back(waiting);
    }
    decltype(auto) await_resume() const { return Result(); }

    struct promise_type;

private:
    friend class TaskSource<T>;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    void RequireEnded() const {
        if (!IsCompleted())
            throw std::logic_error("the task has not ended yet");
    }

    std::shared_ptr<State> _state;
};

namespace impl {
template <class T>
struct TaskPromiseBase {
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    /// A coroutine destroyed before it ended can never end its task.
    ~TaskPromiseBase() {
        if (state->status == TaskStatus::Running)
            state->Abandon();
    }

    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->TryFail(std::current_exception()); }
};
template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    void return_value(T value) {
        this->state->result.emplace(std::move(value));
        this->state->TryFinish(TaskStatus::Succeeded);
    }
};
template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() { state->TryFinish(TaskStatus::Succeeded); }
};
} // namespace impl

template <class T>
struct Task<T>::promise_type : impl::TaskPromise<T> {
    Task get_return_object() { return Task(this->state); }
};

/// The producer's side of a task: ends it once; later attempts give false. When the last copy of a source goes
/// without ending its task, the task is abandoned: coroutines waiting for it are destroyed unresumed. So a coroutine
/// must not keep the source of the task it waits for, or neither is ever freed.
template <class T = void>
class TaskSource {
public:
    TaskSource() : _owner(std::make_shared<Owner>()) {}

    Task<T> GetTask() const { return Task<T>(_owner->state); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (State().status != TaskStatus::Running)
            return false;
        State().result.emplace(std::move(value));
        return State().TryFinish(TaskStatus::Succeeded);
    }
    bool TrySetResult() requires std::is_void_v<T> { return State().TryFinish(TaskStatus::Succeeded); }
    bool TrySetError(std::exception_ptr error) { return State().TryFail(std::move(error)); }
    bool TrySetCancelled() { return State().TryFinish(TaskStatus::Cancelled); }

private:
    struct Owner {
        std::shared_ptr<typename Task<T>::State> state = std::make_shared<typename Task<T>::State>();
        Owner() = default;
        Owner(const Owner&) = delete;
        ~Owner() {
            if (state->status == TaskStatus::Running)
                state->Abandon();
        }
    };
    typename Task<T>::State& State() const { return *_owner->state; }

    std::shared_ptr<Owner> _owner;
};

/// A task that ends after this many milliseconds of real time, or is cancelled with the token. It is checked at the
/// start of each frame of the current world; 0 or less ends it at the start of the next frame.
Task<> Delay(int milliseconds, CancellationToken token = {});

} // namespace Quib
