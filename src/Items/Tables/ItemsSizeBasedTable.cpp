/*
 * Maps a good's size class to a count from the described fields. The base table calls this while
 * it fills its generators, as the floor for wanted goods and the starting amount for wrong ones.
 */
#include "Items/Tables/ItemsSizeBasedTable.h"

#include "Items/Modules/Data/SizeDataModule.h"

REGISTER_COMPONENT(ItemsSizeBasedTable, SeparatedGeneratorsTable);

void ItemsSizeBasedTable::Describe(Fields<ItemsSizeBasedTable>& fields) {
    fields.Add("_tinySizeCount", &ItemsSizeBasedTable::_tinySizeCount);
    fields.Add("_smallSizeCount", &ItemsSizeBasedTable::_smallSizeCount);
    fields.Add("_defaultSizeCount", &ItemsSizeBasedTable::_defaultSizeCount);
    fields.Add("_bigSizeCount", &ItemsSizeBasedTable::_bigSizeCount);
    fields.Add("_hugeSizeCount", &ItemsSizeBasedTable::_hugeSizeCount);
}

int ItemsSizeBasedTable::GenerationItemsCountFor(const Item& item) const {
    // A good without a size module counts as Default. With the initial counts and a negative
    // trashCount, a tiny good wanted twice is offered max(2, 5) = 5 times.
    const SizeDataModule* size = item.TryGetModule<SizeDataModule>();
    switch (size ? size->Data() : ItemSize::Default) {
    case ItemSize::Tiny:
        return _tinySizeCount;
    case ItemSize::Small:
        return _smallSizeCount;
    case ItemSize::Big:
        return _bigSizeCount;
    case ItemSize::Huge:
        return _hugeSizeCount;
    // Default leaves the switch and shares the final return with values that match no case.
    case ItemSize::Default:
        break;
    }
    return _defaultSizeCount;
}
