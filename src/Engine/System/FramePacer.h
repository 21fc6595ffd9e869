#pragma once

#include <functional>

/// Where a frame pacer reads the time and how it waits; the real clock by default, a stepped one in tests.
struct FrameClock {
    std::function<double()> now; ///< seconds on a steady clock
    std::function<void(double)> waitUntil; ///< returns at or soon after the given time on that clock

    /// The system's steady clock; waiting sleeps most of the way and yields for the last moment.
    static FrameClock Steady();
};

/// Holds each frame to a target rate without spinning the processor, and measures how long frames really took.
class FramePacer {
public:
    /// framesPerSecond above 0; maxDelta in seconds caps what one frame reports after a stall.
    explicit FramePacer(double framesPerSecond = 60.0, double maxDelta = 0.1, FrameClock clock = FrameClock::Steady());

    /// Waits for the end of the current frame; returns its length in seconds, at most maxDelta.
    double Pace();
    /// The length of the last frame before capping, in seconds.
    double LastRealDelta() const { return _lastRealDelta; }

private:
    FrameClock _clock;
    double _period;
    double _maxDelta;
    double _frameStart;
    double _deadline;
    double _lastRealDelta = 0.0;
};
