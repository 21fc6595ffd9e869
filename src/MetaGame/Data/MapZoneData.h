#pragma once

#include "Engine/Core/Fields.h"

#include <cstdint>

/// What the map remembers of a zone.
struct MapZoneData {
    bool IsActive = false; ///< the zone has been opened
    int32_t StoryProgressionValue = 0; ///< story steps of the zone completed

    static void Describe(Fields<MapZoneData>& fields) {
        fields.Add("IsActive", &MapZoneData::IsActive);
        fields.Add("StoryProgressionValue", &MapZoneData::StoryProgressionValue);
    }
};
