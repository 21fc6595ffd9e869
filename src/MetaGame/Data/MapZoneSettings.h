#pragma once

#include "MetaGame/Data/StoryProgressionStep.h"

#include <string>
#include <vector>

/// One zone of the shop map as the designer set it up.
class MapZoneSettings {
public:
    static void Describe(Fields<MapZoneSettings>& fields) {
        fields.Remote("_zoneId", &MapZoneSettings::_zoneId);
        fields.Remote("_openZoneActionId", &MapZoneSettings::_openZoneActionId);
        fields.Remote("_isExtraZone", &MapZoneSettings::_isExtraZone);
        fields.Remote("_openZoneConversations", &MapZoneSettings::_openZoneConversations);
        fields.Remote("_storyProgressionSteps", &MapZoneSettings::_storyProgressionSteps);
    }

    MapZoneSettings() = default;
    explicit MapZoneSettings(std::string zoneId) : _zoneId(std::move(zoneId)) {}

    const std::string& Id() const { return _zoneId; }
    /// The script that opens the zone; empty or unknown means the default one.
    const std::string& OpenZoneActionId() const { return _openZoneActionId; }
    /// The zone stands outside the numbered sequence of zones.
    bool IsExtraZone() const { return _isExtraZone; }
    const ConversationsCollection& Conversations() const { return _openZoneConversations; }
    const StoryProgressionStepsCollection& StoryProgressionSteps() const { return _storyProgressionSteps; }

private:
    std::string _zoneId;
    std::string _openZoneActionId;
    bool _isExtraZone = false;
    ConversationsCollection _openZoneConversations;
    StoryProgressionStepsCollection _storyProgressionSteps;
};

/// The zones of a map in the designer's order.
using MapZoneSettingsCollection = std::vector<MapZoneSettings>;
