#pragma once

#include "Items/Tables/SeparatedGeneratorsTable.h"

/// A separated table that offers the same number of every good.
class ConstantItemsCountTable : public SeparatedGeneratorsTable {
public:
    static void Describe(Fields<ConstantItemsCountTable>& fields);

    int GenerationItemsCountFor(const Item&) const override { return _generationItemsCount; }

private:
    int _generationItemsCount = 1;
};
