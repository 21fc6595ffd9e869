#pragma once

#include "Items/Tables/SeparatedGeneratorsTable.h"

/// A separated table that offers more of a small good than of a big one.
class ItemsSizeBasedTable : public SeparatedGeneratorsTable {
public:
    static void Describe(Fields<ItemsSizeBasedTable>& fields);

    float FirstTutorDelay() const override { return 1.3f; }
    /// By the good's size class; the default count for a good without one.
    int GenerationItemsCountFor(const Item& item) const override;

private:
    int _tinySizeCount = 5;
    int _smallSizeCount = 4;
    int _defaultSizeCount = 3;
    int _bigSizeCount = 2;
    int _hugeSizeCount = 1;
};
