/*
 * Fills the customer's box with clones of the collected goods, made in one go once the optional
 * delay has passed. The collected originals are left as they are.
 */
#include "MiniGames/Sweets/CandiesTargetBox.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Items/Item.h"

REGISTER_COMPONENT(CandiesTargetBox, TargetBox);

void CandiesTargetBox::Describe(Fields<CandiesTargetBox>& fields) {
    fields.Add("_candiesSpawnAnchor", &CandiesTargetBox::_candiesSpawnAnchor);
}

// The list is taken by value because the routine may resume after the caller's own list is gone.
Routine CandiesTargetBox::PrepareBoxForCustomer(std::vector<Ref<Item>> collectedItems, float delay) {
    if (delay > 0)
        co_await RealSeconds(delay);
    SpawnCopies(collectedItems);
}

void CandiesTargetBox::SpawnCopies(const std::vector<Ref<Item>>& collectedItems) {
    const Vector3 shift = _candiesSpawnAnchor ? _candiesSpawnAnchor->Position() : Vector3(0);
    for (const Ref<Item>& collected : collectedItems) {
        const Item* good = collected.Get();
        // Goods destroyed during the delay are skipped.
        if (!good)
            continue;
        ClonePlacement placement;
        placement.parent = &GetTransform();
        placement.keepWorldPose = true;
        Transform& copy = Clone(good->Owner(), placement).GetTransform();
        copy.SetLocalPosition(copy.LocalPosition() + shift);
        // Overrides the local scale that keeping the world pose produced, so copies don't inherit
        // size differences from their originals.
        copy.SetLocalScale(Vector3(SpawnedCandyScale));
    }
}
