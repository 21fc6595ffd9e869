#pragma once

#include "Items/Modules/Data/ItemDataModule.h"

class Item;

/// How heavy a good is on the scales, as a share of the settings' maximum weight.
class WeightDataModule : public ItemDataModule<float> {
public:
    static void Describe(Fields<WeightDataModule>& fields);

    void SetWeightData(float weightCoef) { SetData(weightCoef); }
    /// The good's coefficient (1 without weight data) times the settings' maximum weight.
    static float GetItemWeight(const Item& targetItem);
};
