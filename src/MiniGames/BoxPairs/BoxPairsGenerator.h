#pragma once

#include "Engine/Math/Vector.h"
#include "Items/Generators/ItemsGenerator.h"

class BoxPairsContainer;

/// Lays out the pair boxes: every good to generate is hidden twice, in two boxes drawn at random from a grid of
/// one column per good and two rows, centred on the generator. The boxes are the generated goods.
class BoxPairsGenerator : public ItemsGenerator {
public:
    static void Describe(Fields<BoxPairsGenerator>& fields);

    /// x: the distance between the rows (along z), y: between the columns (along x); world units.
    Vector2 GridCellSize() const { return _gridCellSize; }

    /// trashCount is not used: the game has no filler goods.
    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    /// Makes every box at once, then runs callback.
    void GenerateItems(Callback<> callback = {}) override;
    /// A box for targetItem at anchor, local to the generator; side 0 is the far row, 1 the near one.
    BoxPairsContainer& CreateContainer(Item& targetItem, int side, Vector3 anchor);

private:
    Ref<BoxPairsContainer> _containerTemplate;
    Vector2 _gridCellSize{1.2f, 1.2f};
};
