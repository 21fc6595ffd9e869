#pragma once

#include "Items/Tables/ItemsSizeBasedTable.h"

/// The candies table: every kind of candy the order wants pours from a generator of its own, as many as its size
/// allows whatever the order asks, and every generator left over pours another candy that is not wanted.
class CandiesTable : public ItemsSizeBasedTable {
public:
    static void Describe(Fields<CandiesTable>& fields);

    std::optional<ItemCategory> ItemsCategory() const override { return ItemCategory::Candies; }
    /// trashCount is not used. Kinds beyond the number of generators are left out with an error.
    void InitGenerators(std::span<const Ref<Item>> targetItems, int trashCount) override;
};
