/*
 * Runs nested coroutines as one chain under a RoutineTask. Awaiting a Routine jumps straight into
 * the child and finishing it jumps back to the parent, while the task's leaf follows the innermost
 * coroutine. A wait is stored in the task beside that leaf.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/RoutineTask.h"

RoutineHandle::RoutineHandle(RoutineTask* task) : _task(task), _handle(task ? task->Handle() : ObjectHandle{}) {}

// Makes no parent link, unlike awaiting a Routine: the wait only records the other task's handle.
void RoutineHandle::await_suspend(Routine::Handle waiting) noexcept {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Routine;
    wait.frame = detail::FrameNumber();
    wait.routine = _handle;
    detail::SuspendRoutine(waiting, std::move(wait));
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Reset();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& promise = _handle.promise();
    // The child inherits the task: with A awaiting B awaiting C, leaf moves to B, then C, and back
    // as each finishes.
    promise.task = parent.promise().task;
    promise.parent = parent;
    if (promise.task)
        promise.task->leaf = _handle;
    return _handle;
}

void Routine::await_resume() {
    // The child's exception surfaces in the parent here; the exchange clears it, so it is thrown
    // once.
    if (_handle && _handle.promise().error)
        std::rethrow_exception(std::exchange(_handle.promise().error, nullptr));
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.parent) {
        if (promise.task)
            promise.task->leaf = promise.parent;
        return promise.parent;
    }
    // Without a parent, control returns to whoever resumed the chain.
    return std::noop_coroutine();
}

namespace detail {

void SuspendRoutine(Routine::Handle waiting, RoutineWait wait) {
    RoutineTask* task = waiting.promise().task;
    if (!task)
        return;
    task->leaf = waiting;
    task->wait = std::move(wait);
}

} // namespace detail
