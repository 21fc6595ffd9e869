#pragma once

#include "MiniGames/Refrigerator/RefrigeratorLevel.h"

/// The refrigerator of the spooky VIP visits, played the same way.
class HorrorRefrigeratorLevel : public RefrigeratorLevel {
public:
    std::string TrackingName() const override { return "horror_refrigerator"; }
};
