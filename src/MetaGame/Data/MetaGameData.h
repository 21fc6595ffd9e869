#pragma once

#include "Engine/Core/Fields.h"
#include "MetaGame/Data/DataRef.h"
#include "MetaGame/Data/MapActionScriptData.h"
#include "MetaGame/Data/MapObjectData.h"
#include "MetaGame/Data/MapObjectSkinData.h"
#include "MetaGame/Data/MapZoneData.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class MetaGameSettings;

/// The records of the meta-game data are shared, so that a DataRef can outlive their removal; a record is never
/// null and is read as an object.
template <class V>
requires std::same_as<V, MapZoneData> || std::same_as<V, MapObjectData> || std::same_as<V, MapObjectSkinData> ||
    std::same_as<V, MapActionScriptData>
struct FieldCodec<std::shared_ptr<V>> {
    static bool Read(std::shared_ptr<V>& value, JsonView json, ReadContext& context) {
        auto record = std::make_shared<V>();
        if (!json.IsNull() && !FieldCodec<V>::Read(*record, json, context))
            return false;
        value = std::move(record);
        return true;
    }
    static void Write(const std::shared_ptr<V>& value, JsonOut out, WriteContext& context) {
        FieldCodec<V>::Write(value ? *value : V{}, out, context);
    }
    static void Copy(std::shared_ptr<V>& target, const std::shared_ptr<V>& source, CloneContext& context) {
        target = std::make_shared<V>();
        if (source)
            FieldCodec<V>::Copy(*target, *source, context);
    }
};

/// Everything the shop map remembers between runs: opened zones and their story, the skins objects wear and the
/// ones bought, the action scripts' progress, the global progression step and the experience. Held and written by
/// the saved game state. Records are keyed by designer ids: a zone id, "zone/object" for objects, "zone/object/skin"
/// for skins, and the scripts' own data keys.
class MetaGameData {
public:
    /// The version the migration brings the data to.
    static constexpr int32_t CurrentMigrationIndex = 1;

    static void Describe(Fields<MetaGameData>& fields);

    /// The stored record; with createIfNotExists one with initial values is stored when there is none, else nullptr.
    MapZoneData* GetZoneData(const std::string& zoneId, bool createIfNotExists);
    MapObjectData* GetObjectData(const std::string& objectId, bool createIfNotExists);
    MapObjectSkinData* GetObjectSkinData(const std::string& skinId, bool createIfNotExists);
    MapActionScriptData* GetActionScriptData(const std::string& actionScriptId, bool createIfNotExists);

    DataRef<MapZoneData> GetZoneDataRef(std::string zoneId) { return {_zonesData, std::move(zoneId)}; }
    DataRef<MapObjectData> GetObjectDataRef(std::string objectId) { return {_objectsData, std::move(objectId)}; }
    DataRef<MapObjectSkinData> GetObjectSkinDataRef(std::string skinId) {
        return {_objectSkinsData, std::move(skinId)};
    }
    DataRef<MapActionScriptData> GetActionScriptDataRef(std::string actionScriptId) {
        return {_actionScriptsData, std::move(actionScriptId)};
    }

    /// Whether any skin was bought; once true it stays true for the life of the data, and while false it is
    /// looked up again on every read.
    bool HasPurchasedSkins() const;
    /// The number of skin records.
    int TotalPurchasedSkins() const { return int(_objectSkinsData.size()); }
    /// The number of objects wearing a chosen skin: objects bought.
    int GetPurchasedObjectsTotalCount() const;
    /// Empties the four dictionaries and zeroes the progression step and the experience; the migration index and the
    /// offer flag stay.
    void Clear();

    /// Brings data of an older version up to date when the map starts: on a first launch it only records the version;
    /// data of version 0 or below has its experience recounted from the objects bought along the progression.
    void Migrate(bool isFirstLaunch, const MetaGameSettings& settings);

    int32_t MigrationIndex() const { return _migrationIndex; }
    void SetMigrationIndex(int32_t index) { _migrationIndex = index; }
    /// The next step of the settings' progression; the number of steps completed.
    int32_t ProgressionStepIndex() const { return _progressionStepIndex; }
    void SetProgressionStepIndex(int32_t index) { _progressionStepIndex = index; }
    int32_t ExperiencePoints() const { return _experiencePoints; }
    void SetExperiencePoints(int32_t points) { _experiencePoints = points; }
    /// Skip the next bonus-deal offer once.
    bool SuppressMetaOffer() const { return _suppressMetaOffer; }
    void SetSuppressMetaOffer(bool suppress) { _suppressMetaOffer = suppress; }

private:
    template <class T>
    static T* GetData(std::map<std::string, std::shared_ptr<T>>& collection, const std::string& id, bool create);

    std::map<std::string, std::shared_ptr<MapZoneData>> _zonesData;
    std::map<std::string, std::shared_ptr<MapObjectData>> _objectsData;
    std::map<std::string, std::shared_ptr<MapObjectSkinData>> _objectSkinsData;
    std::map<std::string, std::shared_ptr<MapActionScriptData>> _actionScriptsData;
    int32_t _migrationIndex = 0;
    int32_t _progressionStepIndex = 0;
    int32_t _experiencePoints = 0;
    bool _suppressMetaOffer = false;
    mutable bool _hasPurchasedSkins = false;
};
