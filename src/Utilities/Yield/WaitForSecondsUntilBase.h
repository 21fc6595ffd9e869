#pragma once

#include "Engine/Core/Routine.h"

#include <cstdint>
#include <functional>
#include <limits>

namespace Quib::Yield {

/// A wait for a routine that tests a predicate once per period of game or real time rather than every frame. It is
/// polled once per frame, the first time when the routine starts waiting, and resumes the routine at the first poll
/// that answers false. Meant for one use. Await it by name: `WaitForSecondsUntil wait(ready, 0.5f); co_await wait;`.
class WaitForSecondsUntilBase {
public:
    WaitForSecondsUntilBase(std::function<bool()> predicate, float waitSeconds, bool checkPredicateFirst = false)
        : _predicate(std::move(predicate)), _waitSeconds(waitSeconds), _checkPredicateFirst(checkPredicateFirst) {}
    virtual ~WaitForSecondsUntilBase() = default;

    /// True while the wait goes on; each call is one poll.
    virtual bool KeepWaiting() = 0;

    auto operator co_await() & {
        return Until([this] { return !PollOncePerFrame(); });
    }
    // g++ 12 may destroy a temporary twice inside co_await; this one owns a predicate.
    void operator co_await() && = delete;

protected:
    /// One poll: isUntil waits until the predicate holds (else while it holds); isRealtime counts real seconds.
    bool IsKeepWaiting(bool isUntil, bool isRealtime);

private:
    bool PollOncePerFrame();

    std::function<bool()> _predicate;
    float _waitSeconds;
    bool _checkPredicateFirst;
    float _elapsedTime = 0.0f;
    uint64_t _polledFrame = std::numeric_limits<uint64_t>::max();
    bool _keepWaiting = true;
};

} // namespace Quib::Yield
