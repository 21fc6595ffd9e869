#pragma once

#include "Items/Boxes/NoInitTargetBox.h"

/// A box of the sorting table: the table gives it its kind, and it pulls goods let go over it down into itself.
class SortingBox : public NoInitTargetBox {
public:
    /// World units added straight down to the base pull.
    static constexpr float ExtraDownPull = 5;

    /// World units per second under which a good counts as come to rest.
    static constexpr float RestingSpeed = 0.5f;

    Vector3 GetSuckingVector() override;
    /// Also stops the regrowth the magnet starts as it lets a good go, so that the good takes the crate's size.
    void SuckItemIn() override;

protected:
    void OnTriggerStay(Collider& other) override;
};
