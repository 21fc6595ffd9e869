#pragma once

#include "Engine/Core/Fields.h"

/// What the map remembers of a skin.
struct MapObjectSkinData {
    bool IsPurchased = false;

    static void Describe(Fields<MapObjectSkinData>& fields) {
        fields.Add("IsPurchased", &MapObjectSkinData::IsPurchased);
    }
};
