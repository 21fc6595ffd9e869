#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Quib {

namespace impl {
struct CancellationState {
    bool cancelled = false;
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
};
} // namespace impl

/// Lets the owner of work be asked to stop it. A default token is never cancelled. Main thread only.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    /// Whether this token can ever be cancelled.
    bool CanBeCancelled() const { return _state != nullptr; }
    /// Throws TaskCancelledError when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    /// Calls callback once when cancellation is requested, or now when it already was; gives an id for Unregister
    /// (0 when it ran at once or can never run).
    uint64_t Register(std::function<void()> callback) const;
    void Unregister(uint64_t id) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<impl::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<impl::CancellationState> _state;
};

/// Hands out tokens and cancels them all at once.
class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<impl::CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled; }
    /// Marks every token cancelled and runs their callbacks in order of registration; later calls do nothing.
    void Cancel();

private:
    std::shared_ptr<impl::CancellationState> _state;
};

} // namespace Quib
