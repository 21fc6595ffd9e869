#pragma once

#include "Items/Modules/ItemDataModule.h"

#include <cstdint>

/// The size class of a good that comes in sizes.
enum class ItemSize : int32_t { Tiny = -1, Small = 0, Default = 1, Big = 2, Huge = 3 };

/// The size class of its good.
class SizeDataModule : public ItemDataModule<ItemSize> {
public:
    using ItemSize = ::ItemSize;
};
