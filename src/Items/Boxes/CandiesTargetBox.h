#pragma once

#include "Engine/Core/Routine.h"
#include "Items/Boxes/TargetBox.h"

#include <vector>

class Item;
class Transform;

/// The sweets' box that the customer takes away, filled with small copies of the candies the player sorted.
class CandiesTargetBox : public TargetBox {
public:
    /// The scale of each candy's copy inside the box.
    static constexpr float CandyScale = 0.5f;

    static void Describe(Fields<CandiesTargetBox>& fields);

    /// After delay real seconds (at once for 0 or less), puts a copy of each collected candy into the box.
    void PrepareBoxForCustomer(std::vector<Ref<Item>> collectedItems, float delay);

private:
    Routine FillBox(std::vector<Ref<Item>> collectedItems, float delay);
    void PlaceCopies(const std::vector<Ref<Item>>& collectedItems);

    Ref<Transform> _candiesSpawnAnchor;
};
