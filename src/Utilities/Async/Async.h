#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/System/Log.h"
#include "Utilities/Async/Task.h"

#include <exception>
#include <functional>
#include <utility>

/// Bridges between tasks and routines. Everything runs on the main thread.
namespace Quib::Async {

/// A routine that checks the task once per frame, its first step included, and reports (true, result) when it
/// succeeded or (false, T's default value) when it failed or was cancelled; an empty callback is not called.
template <class T>
Routine ToRoutine(Task<T> task, std::function<void(bool, T)> callback) {
    while (!task.IsCompleted())
        co_await NextFrame();
    if (!callback)
        co_return;
    if (task.IsCompletedSuccessfully())
        callback(true, task.Result());
    else
        callback(false, T{});
}

namespace impl {
/// A failure that nobody awaited: logged as an exception entry.
void ReportUnobserved(std::exception_ptr error);
} // namespace impl

/// Calls callback(true) when the task succeeds (at once when it already has). A failure or cancellation is logged as
/// an unhandled exception and the callback is not called.
void Synchronize(Task<> task, std::function<void(bool)> callback);
/// The same, passing the task's result along.
template <class T>
void Synchronize(Task<T> task, std::function<void(bool, T)> callback) {
    task.OnCompleted([task, callback = std::move(callback)] {
        if (!task.IsCompletedSuccessfully())
            impl::ReportUnobserved(task.Error());
        else if (callback)
            callback(true, task.Result());
    });
}

/// A task that ends once condition() is found true: tested now, then again after every delay of delayMilliseconds of
/// real time. Cancelling the token cancels it; an exception from the condition fails it.
Task<> WaitForCondition(std::function<bool()> condition, int delayMilliseconds = 100, CancellationToken token = {});

} // namespace Quib::Async
