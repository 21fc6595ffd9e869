#include "Utilities/Yield/WaitForSecondsUntilBase.h"

#include "Engine/Scene/World.h"

namespace Quib::Yield {

bool WaitForSecondsUntilBase::IsKeepWaiting(bool isUntil, bool isRealtime) {
    if (_checkPredicateFirst) {
        _checkPredicateFirst = false;
        if (_predicate() == isUntil)
            return false;
    }
    _elapsedTime += isRealtime ? Time::UnscaledDelta() : Time::Delta();
    if (_elapsedTime < _waitSeconds)
        return true;
    // The remainder carries into the next period.
    _elapsedTime -= _waitSeconds;
    return _predicate() != isUntil;
}

bool WaitForSecondsUntilBase::PollOncePerFrame() {
    // The engine may look at a condition more than once in a frame; time is counted once.
    const uint64_t frame = Time::Frame();
    if (frame != _polledFrame) {
        _polledFrame = frame;
        _keepWaiting = KeepWaiting();
    }
    return _keepWaiting;
}

} // namespace Quib::Yield
