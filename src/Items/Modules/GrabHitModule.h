#pragma once

#include "Items/InputItemModule.h"

/// A good that pushes its neighbours apart when it is touched, so that a finger can reach into a pile.
class GrabHitModule : public InputItemModule {
public:
    /// World units around the good that are pushed.
    static constexpr float Radius = 0.5f;
    /// Newton seconds given to each neighbour.
    static constexpr float HitForce = 20;
    /// Colliders pushed at most per touch.
    static constexpr size_t MaxPushed = 20;

    /// Switched off where goods must stay put under the finger.
    bool IsPushApart = true;

    /// Pushes every good within Radius away from this one; this one gets nothing.
    void PushApart();

    void OnItemTapped(Item& item, PointerEvent& eventData) override;
    void OnItemDragBegan(Item& item, PointerEvent& eventData) override;
};
