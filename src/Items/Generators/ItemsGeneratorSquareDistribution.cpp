/*
 * Draws a separate uniform offset per axis and adds it to the object's world position.
 */
#include "Items/Generators/ItemsGeneratorSquareDistribution.h"

#include "Engine/Math/Random.h"
#include "Engine/Scene/Transform.h"

REGISTER_COMPONENT(ItemsGeneratorDistribution, Component);
REGISTER_COMPONENT(ItemsGeneratorSquareDistribution, ItemsGeneratorDistribution);

void ItemsGeneratorSquareDistribution::Describe(Fields<ItemsGeneratorSquareDistribution>& fields) {
    fields.Add("_distributionExtents", &ItemsGeneratorSquareDistribution::_distributionExtents);
}

Vector3 ItemsGeneratorSquareDistribution::GetPosition() {
    Random& random = Random::Shared();
    const Vector3 e = _distributionExtents;
    const float x = random.Range(-e.x, e.x);
    const float y = random.Range(-e.y, e.y);
    const float z = random.Range(-e.z, e.z);
    // The offset is not rotated, so turning the object leaves the box aligned to the world.
    // Extents of (2, 0, 1) spread goods over a flat 4 by 2 area.
    return GetTransform().Position() + Vector3(x, y, z);
}
