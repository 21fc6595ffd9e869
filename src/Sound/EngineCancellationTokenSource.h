#pragma once

#include "Utilities/Async/CancellationToken.h"

namespace Quib::SoundQuibger {

/// The cancellation source that the sound manager's loads take their tokens from.
class EngineCancellationTokenSource {
public:
    /// The token of one source for the whole run, made on first use and never cancelled by the sound manager.
    static CancellationToken GlobalToken();

    CancellationToken Token() const { return _source.Token(); }
    bool IsCancellationRequested() const { return _source.IsCancellationRequested(); }
    /// Cancels every token of this source; later calls do nothing.
    void Cancel() { _source.Cancel(); }

private:
    CancellationSource _source;
};

} // namespace Quib::SoundQuibger
