#pragma once

#include "MiniGames/BoxPairs/BoxPairsLevel.h"

/// The pairs game at the spooky counter; only its name in analytics differs.
class HorrorBoxPairsLevel : public BoxPairsLevel {
public:
    std::string TrackingName() const override { return "horror_box_pairs"; }
};
