#pragma once

#include "Engine/Math/Color.h"
#include "Items/Modules/Data/ItemDataModule.h"

/// The colour a good gives to the blender and its splashes.
class ColorDataModule : public ItemDataModule<Color> {
public:
    static void Describe(Fields<ColorDataModule>& fields);
};
