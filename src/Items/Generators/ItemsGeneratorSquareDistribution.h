#pragma once

#include "Items/Generators/ItemsGeneratorDistribution.h"

/// Spreads goods evenly over a box around its object.
class ItemsGeneratorSquareDistribution : public ItemsGeneratorDistribution {
public:
    static void Describe(Fields<ItemsGeneratorSquareDistribution>& fields);

    /// Half-sizes of the box along the world axes, in world units.
    Vector3 DistributionExtents() const { return _distributionExtents; }
    void SetDistributionExtents(Vector3 extents) { _distributionExtents = extents; }

    /// The object's position plus a uniform offset within the extents on each axis, both ends included.
    Vector3 GetPosition() override;

private:
    Vector3 _distributionExtents{0};
};
