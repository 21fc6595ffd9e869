#pragma once

#include <memory>

namespace Quib::SoundQuibger {

/// Tells a load whether it has been asked to stop. A default token is never cancelled.
class EngineCancellationToken {
public:
    EngineCancellationToken() = default;

    bool IsCancellationRequested() const { return _cancelled && *_cancelled; }

private:
    friend class EngineCancellationTokenSource;
    explicit EngineCancellationToken(std::shared_ptr<const bool> cancelled) : _cancelled(std::move(cancelled)) {}

    std::shared_ptr<const bool> _cancelled;
};

/// Hands out tokens and cancels them all at once; tokens stay valid after the source is gone.
class EngineCancellationTokenSource {
public:
    EngineCancellationTokenSource() : _cancelled(std::make_shared<bool>(false)) {}

    /// The token of one process-wide source, made on first use and never cancelled by the sound manager.
    static EngineCancellationToken GlobalToken();

    EngineCancellationToken Token() const { return EngineCancellationToken(_cancelled); }
    bool IsCancellationRequested() const { return *_cancelled; }
    /// Marks every token of this source cancelled; later calls do nothing.
    void Cancel() { *_cancelled = true; }

private:
    std::shared_ptr<bool> _cancelled;
};

} // namespace Quib::SoundQuibger
