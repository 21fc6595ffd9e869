#pragma once

#include "Items/Modules/Data/ItemDataModule.h"

#include <cstdint>

/// How big a good is, for goods that come in sizes.
enum class ItemSize : int32_t { Tiny = -1, Small = 0, Default = 1, Big = 2, Huge = 3 };

/// The size class of a good that comes in sizes.
class SizeDataModule : public ItemDataModule<ItemSize> {
public:
    using ItemSize = ::ItemSize;

    static void Describe(Fields<SizeDataModule>& fields);
};
