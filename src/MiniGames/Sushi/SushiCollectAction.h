#pragma once

#include "Items/Actions/ExtendedCollectAction.h"

/// Tap to collect a piece of sushi: the shared collect action, but the piece flies to just above the box's own
/// position rather than to a place the box hands out.
class SushiCollectAction : public ExtendedCollectAction {
protected:
    Vector3 FlightTarget(BaseBox& box, Item& item) override;
};
