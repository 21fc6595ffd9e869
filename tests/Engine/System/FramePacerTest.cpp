/*
 * Tests frame pacing at 50 frames a second, 0.02 seconds each, with reported lengths capped at
 * 0.1. Time comes from a hand-stepped clock, so no test really sleeps.
 */
#include "Engine/System/FramePacer.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

#define EXPECT_SECONDS(actual, expected) EXPECT_NEAR(actual, expected, 1e-9)

/// A clock that moves only when the game's work or the pacer's wait moves it.
struct SteppedClock {
    double now = 100.0;
    std::vector<double> waits; ///< the times the pacer asked to wait for

    // Both functions capture this, so the clock must outlive the pacer that uses them.
    FrameClock Clock() {
        return {[this] { return now; },
                [this](double until) {
                    waits.push_back(until);
                    // Waiting for a moment already past must not turn the clock back.
                    now = std::max(now, until);
                }};
    }
};

TEST(FramePacer, WaitsOutTheRestOfEachFrameAndReportsItsLength) {
    SteppedClock clock;
    FramePacer pacer(50.0, 0.1, clock.Clock());
    for (double work : {0.0, 0.005, 0.019}) {
        clock.now += work;
        EXPECT_SECONDS(pacer.Pace(), 0.02) << work;
    }
    EXPECT_EQ(clock.waits.size(), 3u);
    // The deadlines follow the rhythm, not the work done: 100 + 3 * 0.02 = 100.06.
    EXPECT_SECONDS(clock.waits.back(), 100.06);
}

TEST(FramePacer, ALateFrameIsReportedAsItWasAndTheNextKeepsTheRhythm) {
    SteppedClock clock;
    FramePacer pacer(50.0, 0.1, clock.Clock());
    clock.now += 0.03;
    EXPECT_SECONDS(pacer.Pace(), 0.03);
    EXPECT_TRUE(clock.waits.empty());
    // The late frame ended at 100.03 and the next deadline is 100.04, which leaves 0.01.
    EXPECT_SECONDS(pacer.Pace(), 0.01);
    EXPECT_SECONDS(clock.now, 100.04);
}

TEST(FramePacer, AStallIsCappedAndDoesNotHurryTheFramesAfterIt) {
    SteppedClock clock;
    FramePacer pacer(50.0, 0.1, clock.Clock());
    clock.now += 2.5;
    EXPECT_SECONDS(pacer.Pace(), 0.1);
    EXPECT_SECONDS(pacer.LastRealDelta(), 2.5);
    // The lost time is dropped: the frames after the stall have full length again.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_SECONDS(pacer.Pace(), 0.02) << frame;
}

} // namespace
