#include "Engine/System/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

/// The operating system often wakes a sleeper a little late, so the last stretch is waited for by yielding.
constexpr double YieldWindow = 0.002;

} // namespace

FrameClock FrameClock::Steady() {
    using Clock = std::chrono::steady_clock;
    auto seconds = [] { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); };
    auto waitUntil = [seconds](double until) {
        double sleepFor = until - seconds() - YieldWindow;
        if (sleepFor > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(sleepFor));
        while (seconds() < until)
            std::this_thread::yield();
    };
    return {seconds, waitUntil};
}

FramePacer::FramePacer(double framesPerSecond, double maxDelta, FrameClock clock)
    : _clock(std::move(clock)), _period(1.0 / framesPerSecond), _maxDelta(maxDelta) {
    _frameStart = _clock.now();
    _deadline = _frameStart + _period;
}

double FramePacer::Pace() {
    if (_clock.now() < _deadline)
        _clock.waitUntil(_deadline);
    double now = _clock.now();
    // A frame that ran long starts the rhythm afresh rather than hurrying the next ones to catch up.
    _deadline = now > _deadline + _period ? now + _period : _deadline + _period;
    _lastRealDelta = now - _frameStart;
    _frameStart = now;
    return std::min(_lastRealDelta, _maxDelta);
}
