/*
 * Fills the box with copies of the collected candies, either at once or from a routine that waits
 * in real time and then takes the same path through PlaceCopies. The originals are only read.
 */
#include "Items/Boxes/CandiesTargetBox.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Items/Item.h"

REGISTER_COMPONENT(CandiesTargetBox, TargetBox);

void CandiesTargetBox::Describe(Fields<CandiesTargetBox>& fields) {
    fields.Add("_candiesSpawnAnchor", &CandiesTargetBox::_candiesSpawnAnchor);
}

void CandiesTargetBox::PrepareBoxForCustomer(std::vector<Ref<Item>> collectedItems, float delay) {
    if (delay <= 0) {
        PlaceCopies(collectedItems);
        return;
    }
    StartRoutine(FillBox(std::move(collectedItems), delay));
}

// The list is taken by value because the coroutine outlives the call that started it; a reference
// could dangle during the wait.
Routine CandiesTargetBox::FillBox(std::vector<Ref<Item>> collectedItems, float delay) {
    co_await RealSeconds(delay);
    PlaceCopies(collectedItems);
}

void CandiesTargetBox::PlaceCopies(const std::vector<Ref<Item>>& collectedItems) {
    const Vector3 shift = _candiesSpawnAnchor ? _candiesSpawnAnchor->Position() : Vector3(0);
    for (const Ref<Item>& candy : collectedItems) {
        const Item* original = candy.Get();
        // A candy destroyed during the wait is skipped.
        if (!original)
            continue;
        ClonePlacement placement;
        placement.parent = &GetTransform();
        placement.keepWorldPose = true;
        Transform& copy = World::Current().Clone(original->Owner(), placement).GetTransform();
        copy.SetLocalPosition(copy.LocalPosition() + shift);
        copy.SetLocalScale(Vector3(CandyScale));
    }
}
