#pragma once

#include "Engine/Math/Guid.h"
#include "Items/Generators/DraggableItemsGenerator.h"

#include <vector>

class SushiCircleConveyor;

/// Puts one piece on each plate of the belt, and keeps the list of pieces the order still wants so that every tap
/// that is let through takes one of them.
class SushiCircleGenerator : public DraggableItemsGenerator {
public:
    static void Describe(Fields<SushiCircleGenerator>& fields);

    int PlaceholdersCount() const { return int(_placeHolders.size()); }
    SushiCircleConveyor* Conveyor() const { return _conveyor.Get(); }
    /// One entry per piece still wanted, in order.
    const std::vector<Guid>& ItemsForWin() const { return _itemsForWin; }

    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    /// A piece beyond the last placeholder is destroyed at once; the others sit over their plate, turned 45 degrees,
    /// and ride the belt.
    void SetupItemInstance(Item& item) override;
    /// Whether the piece is still wanted; a wanted one is taken off the list. A piece that was let through once is
    /// never counted again, so a second tap on a piece in flight or in the box takes nothing.
    bool CheckItem(Item& item);
    /// Whether a tap on this piece was already let through.
    bool IsTaken(const Item& item) const;

private:
    Ref<SushiCircleConveyor> _conveyor;
    std::vector<Ref<Transform>> _placeHolders;
    float _yGeneratedOffset = 2;

    int _generatorCount = 0;
    std::vector<Guid> _itemsForWin;
    std::vector<Ref<Item>> _takenItems;
};
