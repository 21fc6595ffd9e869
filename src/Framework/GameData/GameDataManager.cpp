/*
 * Keeps the loaded records in a list and moves them to and from the storage object. Loading tries
 * the list first, then ReadStored, and Adopt adds the result; saving runs the record's
 * OnBeforeSave before the storage writes it. The events handler made in the constructor triggers
 * the saves at pause and at the end.
 */
#include "Framework/GameData/GameDataManager.h"

#include "Engine/Core/RunState.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"
#include "Framework/GameData/GameDataManagerEventsHandler.h"
#include "Framework/GameData/StoredSettingsGameDataStorage.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace ZorvTools {

namespace {

// Empty text counts as blank too, as all_of is true for an empty range; unsigned char keeps
// isspace defined for bytes above 127.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

RunStatic<std::unique_ptr<GameDataManager>>& TheManager() {
    static RunStatic<std::unique_ptr<GameDataManager>> manager;
    return manager;
}

} // namespace

GameDataManager::GameDataManager() : _dataStorage(std::make_unique<StoredSettingsGameDataStorage>()) {
    SceneObject& object = SceneObject::Create("GameDataManagerEventsHandler");
    auto& handler = object.AddComponent<GameDataManagerEventsHandler>();
    World::Current().KeepAcrossScenes(object);
    handler.ApplicationClosing.Add(this, &GameDataManager::OnApplicationClosing);
    _eventsHandler = &handler;
}

GameDataManager::~GameDataManager() = default;

GameDataManager& GameDataManager::Instance() {
    std::unique_ptr<GameDataManager>& manager = *TheManager();
    if (!manager)
        manager = std::make_unique<GameDataManager>();
    return *manager;
}

// "A::B" becomes "A.B". The result is the storage key, so renaming a record type makes its old
// text unreachable under the new name.
std::string GameDataManager::GetIdentifierFromType(std::type_index type) {
    std::string name = TypeName(type);
    std::string identifier;
    identifier.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            identifier += '.';
            ++i;
        } else {
            identifier += name[i];
        }
    }
    return identifier;
}

IGameData* GameDataManager::GetData(std::string_view identifier) const {
    for (auto& [key, record] : _dataObjects)
        if (key == identifier)
            return record.get();
    return nullptr;
}

bool GameDataManager::Save(std::string_view identifier) {
    IGameData* data = GetData(identifier);
    return data && Save(identifier, *data);
}

bool GameDataManager::Save(std::string_view identifier, IGameData& data) {
    // The key is copied before OnBeforeSave runs, because the identifier may point into
    // _dataObjects, which a load made there can reallocate.
    std::string key = IdentifierOr(identifier, typeid(data));
    // Outside the try, so only the storage's failures are turned into false.
    data.OnBeforeSave();
    try {
        _dataStorage->Save(key, data);
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, fmt::format("[GameDataManager] saving \"{}\"", key));
        return false;
    }
}

void GameDataManager::SaveAll() {
    // Indexed because a record's OnBeforeSave may load another record; that would invalidate
    // iterators, and the new record is still reached.
    for (size_t i = 0; i < _dataObjects.size(); ++i)
        Save(_dataObjects[i].first, *_dataObjects[i].second);
}

void GameDataManager::OnApplicationClosing() {
    // All records are told first, so a change that one makes to another is still written by
    // SaveAll.
    for (size_t i = 0; i < _dataObjects.size(); ++i)
        _dataObjects[i].second->OnApplicationClose();
    SaveAll();
}

std::string GameDataManager::IdentifierOr(std::string_view identifier, std::type_index type) {
    return IsBlank(identifier) ? GetIdentifierFromType(type) : std::string(identifier);
}

void GameDataManager::ThrowWrongType(std::string_view identifier, const IGameData& data, const std::type_info& wanted) {
    throw InvalidCastError(
        fmt::format("the record \"{}\" is a {}, not a {}", identifier, TypeName(typeid(data)), TypeName(wanted)));
}

bool GameDataManager::ReadStored(const std::string& identifier, IGameData& record, bool& unreadable) {
    try {
        return _dataStorage->Load(identifier, record);
    } catch (const std::exception& error) {
        // Tells Load to call OnReplacesUnreadable on the new record, which a plain absence does
        // not.
        unreadable = true;
        std::string kept;
        // A failure to keep the text aside only changes the log message, so loading still goes on
        // with a new record.
        try {
            kept = fmt::format("; the stored text is kept as \"{}\"", _dataStorage->KeepAside(identifier));
        } catch (const std::exception& asideError) {
            kept = fmt::format("; the stored text could not be kept aside: {}", asideError.what());
        }
        Log::Exception(error, fmt::format("[GameDataManager] loading \"{}\"{}", identifier, kept));
        return false;
    }
}

void GameDataManager::Adopt(std::string identifier, std::unique_ptr<IGameData> record) {
    IGameData& adopted = *record;
    // Listed before OnAfterLoad, so a lookup of the same key from there finds this record instead
    // of loading it again.
    _dataObjects.emplace_back(std::move(identifier), std::move(record));
    adopted.OnAfterLoad();
}

} // namespace ZorvTools
