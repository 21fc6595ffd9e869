#pragma once

#include "Engine/Core/Routine.h"
#include "Items/Boxes/TargetBox.h"

#include <vector>

/// The box of candies the customer takes home: it shows small copies of the candies the player collected.
class CandiesTargetBox : public TargetBox {
public:
    /// Local scale of every copy of a collected candy.
    static constexpr float SpawnedCandyScale = 0.5f;

    static void Describe(Fields<CandiesTargetBox>& fields);

    /// After delay seconds of real time (none at 0 or less) puts a copy of each collected good in the box, shifted
    /// by the spawn anchor's world position.
    Routine PrepareBoxForCustomer(std::vector<Ref<Item>> collectedItems, float delay);

private:
    void SpawnCopies(const std::vector<Ref<Item>>& collectedItems);

    Ref<Transform> _candiesSpawnAnchor;
};
