/*
 * Works on one state shared by a source and its tokens: Register queues callbacks there,
 * Unregister removes them by id, and Cancel raises the flag and then runs the queue.
 */
#include "Utilities/Async/CancellationToken.h"

#include "Utilities/Async/Task.h"

#include <algorithm>

namespace Quib {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw TaskCancelledError();
}

uint64_t CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback)
        return 0;
    if (_state->cancelled) {
        callback();
        return 0;
    }
    // Ids start at 1, which leaves 0 free to mean that nothing was queued.
    const uint64_t id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return id;
}

void CancellationToken::Unregister(uint64_t id) const {
    if (_state)
        std::erase_if(_state->callbacks, [id](const auto& entry) { return entry.first == id; });
}

void CancellationSource::Cancel() {
    if (_state->cancelled)
        return;
    // The flag goes up before the callbacks run, so a nested Cancel returns at the check above.
    _state->cancelled = true;
    // A callback may register or unregister others; those registered now run at once, and none runs twice.
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    for (auto& [id, callback] : callbacks)
        callback();
}

} // namespace Quib
