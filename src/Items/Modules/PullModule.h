#pragma once

#include "Items/InputItemModule.h"

/// A good that a tap pulls towards the game camera.
class PullModule : public InputItemModule {
public:
    /// Newton seconds of the pull; the same for every pulled good, and open to the developer panel.
    static float PullForce();
    static void SetPullForce(float force);

    void OnItemTapped(Item& item, PointerEvent& eventData) override;
};
