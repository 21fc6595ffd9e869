#pragma once

#include <string>

#include "playtest/Hands.h"

/// Someone at the game: looks at the scene once a frame and, when the hands are idle, queues the next gestures.
class Player {
public:
    virtual ~Player() = default;

    /// Looks once a frame; when the hands are idle, queues the next gestures.
    virtual void Look(Hands& hands) = 0;
    /// What it was last trying to do, for the stuck report.
    virtual const std::string& Trying() const = 0;
    /// Whether it is trying to finish visits now, so that a stall counts as stuck and finished visits count.
    virtual bool IsInEarnest() const { return true; }
};
