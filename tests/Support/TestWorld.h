#pragma once

#include "Engine/Scene/World.h"
#include "Support/StrictLogTest.h"

/// A fresh world on a stepped clock of 60 frames a second. Any error or exception logged during a test fails it
/// unless the test said it expects one.
class TestWorld : public StrictLogTest {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    /// Runs this many frames of 1/60 s each.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.RunFrame(FrameSeconds);
    }
    /// Runs frames until at least this much game time has passed.
    void StepSeconds(double seconds) {
        double end = world.Time() + seconds - 1e-9;
        while (world.Time() < end)
            world.RunFrame(FrameSeconds);
    }

    World world;
};
