#pragma once

#include "Engine/Math/Vector.h"
#include "Items/Modules/Data/ItemDataModule.h"

/// The scale of the drops an ice-cream flavour makes.
class IceCreamDropModule : public ItemDataModule<Vector3> {
public:
    static void Describe(Fields<IceCreamDropModule>& fields);
};
