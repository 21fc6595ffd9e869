#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Core/RunState.h"
#include "Framework/GameData/GameDataManager.h"

#include <string>

namespace ZorvTools {

/// Base of saved records: one instance per run, read on first use and kept by GameDataManager. T is the deriving
/// record; it lists its saved members in `static void Describe(Fields<T>&)`, under the names the JSON uses.
template <class T>
class GameDataSingleton : public IGameData {
public:
    /// The run's record, loaded on first use. Its OnAfterLoad runs inside the load, before Identifier() is set.
    static T& Instance() {
        T*& instance = *Slot();
        if (!instance) {
            std::string identifier = GameDataManager::GetIdentifierFromType<T>();
            T& record = GameDataManager::Instance().Load<T>(identifier);
            instance = &record;
            record._identifier = std::move(identifier);
        }
        return *instance;
    }

    /// Writes the record now.
    void Save() { GameDataManager::Instance().Save(_identifier); }
    /// The key the record is stored under; empty until Instance() has returned it.
    const std::string& Identifier() const { return _identifier; }

    void OnAfterLoad() override {}
    void OnBeforeSave() override {}
    void OnApplicationClose() override {}

    std::string WriteJson() const override { return ToJson(static_cast<const T&>(*this)); }
    std::string ReadJson(JsonView value) override {
        ReadContext context;
        ReadFields(FieldsOf<T>(), FieldSelf(static_cast<T*>(this)), value, context);
        return context.Error();
    }

private:
    static RunStatic<T*>& Slot() {
        static RunStatic<T*> slot;
        return slot;
    }

    std::string _identifier;
};

} // namespace ZorvTools
