/*
 * Connects tasks to plain callbacks: Synchronize hangs a continuation on a task that either calls
 * back or logs the failure, and WaitForCondition polls by awaiting one Delay after another.
 */
#include "Utilities/Async/Async.h"

namespace Quib::Async {

namespace impl {

void ReportUnobserved(std::exception_ptr error) {
    try {
        if (error)
            std::rethrow_exception(error);
        // A cancelled task may carry no exception, so a null error becomes one here and is logged
        // the same way.
        throw TaskCancelledError();
    } catch (const std::exception& failure) {
        Log::Exception(failure, "unobserved task failure");
    } catch (...) {
        Log::Error("a task failed with an unknown exception");
    }
}

} // namespace impl

void Synchronize(Task<> task, std::function<void(bool)> callback) {
    task.OnCompleted([task, callback = std::move(callback)] {
        if (!task.IsCompletedSuccessfully())
            impl::ReportUnobserved(task.Error());
        else if (callback)
            callback(true);
    });
}

Task<> WaitForCondition(std::function<bool()> condition, int delayMilliseconds, CancellationToken token) {
    while (!condition()) {
        Task<> delay = Delay(delayMilliseconds, token);
        // Awaiting a cancelled delay throws TaskCancelledError, which leaves the loop and ends
        // this task as cancelled.
        co_await delay;
    }
}

} // namespace Quib::Async
