#pragma once

#include "Engine/Core/Fields.h"

#include <optional>
#include <string>

/// What the map remembers of an object: the skin it wears.
struct MapObjectData {
    std::optional<std::string> SelectedSkinId;

    static void Describe(Fields<MapObjectData>& fields) {
        fields.Add("SelectedSkinId", &MapObjectData::SelectedSkinId);
    }
};
