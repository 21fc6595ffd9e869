#pragma once

#include "Items/Modules/Data/ItemDataModule.h"

#include <cstdint>

/// The value of a banknote or coin, in Bucks.
class IntDataModule : public ItemDataModule<int32_t> {
public:
    static void Describe(Fields<IntDataModule>& fields);
};
