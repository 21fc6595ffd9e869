#pragma once

#include "Engine/Core/Object.h"
#include "Framework/GameData/IGameDataStorage.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace ZorvTools {

class GameDataManagerEventsHandler;

/// Thrown when a cached record is asked for as a type it is not.
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Loads saved records on first use, keeps them for the run, and writes them when asked, when the application
/// pauses and when it ends. Records that were never loaded in a run are never written, so their stored text stays.
class GameDataManager : public Object {
public:
    /// Made on first use, with a scene object that lives across scenes and hears the pause and the end.
    GameDataManager();
    ~GameDataManager() override;

    static GameDataManager& Instance();

    /// The key of a record type: its full name, namespaces joined by points.
    static std::string GetIdentifierFromType(std::type_index type);
    template <class T>
    static std::string GetIdentifierFromType() {
        return GetIdentifierFromType(typeid(T));
    }

    /// The cached record, or nullptr.
    IGameData* GetData(std::string_view identifier) const;
    /// The cached record as T, or nullptr when none is cached; throws InvalidCastError when it is another type.
    template <class T>
    T* GetData(std::string_view identifier) const {
        IGameData* data = GetData(identifier);
        if (!data)
            return nullptr;
        T* typed = dynamic_cast<T*>(data);
        if (!typed)
            ThrowWrongType(identifier, *data, typeid(T));
        return typed;
    }

    /// The record of identifier (T's own when blank), read from storage on first use. A stored text that cannot be
    /// read is logged and kept aside under a key of its own, and a new record takes its place, to be written over
    /// it at the next save.
    template <class T>
    T& Load(std::string_view identifier) {
        std::string key = IdentifierOr(identifier, typeid(T));
        if (T* cached = GetData<T>(key))
            return *cached;
        auto record = std::make_unique<T>();
        bool unreadable = false;
        if (!ReadStored(key, *record, unreadable)) {
            record = std::make_unique<T>();
            if (unreadable)
                record->OnReplacesUnreadable();
        }
        T& loaded = *record;
        Adopt(std::move(key), std::move(record));
        return loaded;
    }

    /// Writes a cached record; false, writing nothing, when none of that identifier is cached.
    bool Save(std::string_view identifier);
    /// Writes data under identifier (its type's when blank); false, with the failure logged, when the write failed.
    /// A failure in the record's own OnBeforeSave reaches the caller.
    bool Save(std::string_view identifier, IGameData& data);
    /// Writes every cached record, in the order they were first loaded.
    void SaveAll();
    /// The application ends: every cached record's OnApplicationClose, then SaveAll.
    void OnApplicationClosing();

private:
    static std::string IdentifierOr(std::string_view identifier, std::type_index type);
    [[noreturn]] static void ThrowWrongType(std::string_view identifier, const IGameData& data,
                                            const std::type_info& wanted);
    /// False when nothing usable is stored; a failure to read is logged, sets unreadable and keeps the text aside.
    bool ReadStored(const std::string& identifier, IGameData& record, bool& unreadable);
    void Adopt(std::string identifier, std::unique_ptr<IGameData> record);

    std::vector<std::pair<std::string, std::unique_ptr<IGameData>>> _dataObjects;
    std::unique_ptr<IGameDataStorage> _dataStorage;
    Ref<GameDataManagerEventsHandler> _eventsHandler;
};

} // namespace ZorvTools
