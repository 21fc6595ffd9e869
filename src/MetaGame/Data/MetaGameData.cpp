/*
 * Keeps the meta-game's saved records in maps by id and hands them out as raw pointers through one
 * shared lookup. Purchase counts and flags are derived from those records, and Migrate uses them
 * to rebuild the experience points of an old save.
 */
#include "MetaGame/Data/MetaGameData.h"

#include "MetaGame/Data/MetaGameSettings.h"

#include <algorithm>

void MetaGameData::Describe(Fields<MetaGameData>& fields) {
    fields.Add("_zonesData", &MetaGameData::_zonesData);
    fields.Add("_objectsData", &MetaGameData::_objectsData);
    fields.Add("_objectSkinsData", &MetaGameData::_objectSkinsData);
    fields.Add("_actionScriptsData", &MetaGameData::_actionScriptsData);
    fields.Add("MigrationIndex", &MetaGameData::_migrationIndex);
    fields.Add("ProgressionStepIndex", &MetaGameData::_progressionStepIndex);
    fields.Add("ExperiencePoints", &MetaGameData::_experiencePoints);
    fields.Add("SuppressMetaOffer", &MetaGameData::_suppressMetaOffer);
}

// A missing record gives nullptr unless create is set. The map keeps its share of the ownership,
// so a returned pointer must not be used past Clear.
template <class T>
T* MetaGameData::GetData(std::map<std::string, std::shared_ptr<T>>& collection, const std::string& id, bool create) {
    auto found = collection.find(id);
    if (found != collection.end())
        return found->second.get();
    if (!create)
        return nullptr;
    auto& record = collection[id];
    record = std::make_shared<T>();
    return record.get();
}

MapZoneData* MetaGameData::GetZoneData(const std::string& zoneId, bool createIfNotExists) {
    return GetData(_zonesData, zoneId, createIfNotExists);
}

MapObjectData* MetaGameData::GetObjectData(const std::string& objectId, bool createIfNotExists) {
    return GetData(_objectsData, objectId, createIfNotExists);
}

MapObjectSkinData* MetaGameData::GetObjectSkinData(const std::string& skinId, bool createIfNotExists) {
    return GetData(_objectSkinsData, skinId, createIfNotExists);
}

MapActionScriptData* MetaGameData::GetActionScriptData(const std::string& actionScriptId, bool createIfNotExists) {
    return GetData(_actionScriptsData, actionScriptId, createIfNotExists);
}

bool MetaGameData::HasPurchasedSkins() const {
    // Only a yes is remembered; while the answer is no, each call searches again, so a later
    // purchase is noticed.
    if (!_hasPurchasedSkins)
        _hasPurchasedSkins = std::ranges::any_of(
            _objectSkinsData, [](const auto& entry) { return entry.second && entry.second->IsPurchased; });
    return _hasPurchasedSkins;
}

// An object counts by wearing a skin with a non-empty id, whatever that skin's own IsPurchased
// says.
int MetaGameData::GetPurchasedObjectsTotalCount() const {
    return int(std::ranges::count_if(_objectsData, [](const auto& entry) {
        return entry.second && entry.second->SelectedSkinId && !entry.second->SelectedSkinId->empty();
    }));
}

// The migration index is left alone, so clearing does not start a migration again.
void MetaGameData::Clear() {
    _progressionStepIndex = 0;
    _experiencePoints = 0;
    _zonesData.clear();
    _objectsData.clear();
    _objectSkinsData.clear();
    _actionScriptsData.clear();
}

void MetaGameData::Migrate(bool isFirstLaunch, const MetaGameSettings& settings) {
    if (isFirstLaunch) {
        // A new game has nothing to convert and is only marked as current.
        _migrationIndex = CurrentMigrationIndex;
        return;
    }
    if (_migrationIndex == CurrentMigrationIndex)
        return;
    // Experience is rebuilt from the objects that already wear a skin: steps worth 10, 5 and 20,
    // with the second object bare, give 30. The sum replaces the stored value instead of adding to
    // it.
    if (_migrationIndex <= 0) {
        int32_t experience = 0;
        for (const ProgressionStep& step : settings.Progression()) {
            if (step.ObjectId().empty())
                continue;
            const MapObjectData* object = GetObjectData(step.ObjectId(), false);
            if (object && object->SelectedSkinId && !object->SelectedSkinId->empty())
                experience += step.ExperiencePoints();
        }
        _experiencePoints = experience;
    }
    _migrationIndex = CurrentMigrationIndex;
}
