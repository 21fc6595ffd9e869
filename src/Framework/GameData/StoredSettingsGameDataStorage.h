#pragma once

#include "Framework/GameData/IGameDataStorage.h"

namespace ZorvTools {

/// Keeps each record as one string of the engine's stored settings, under its identifier. The engine writes the
/// settings to the device itself.
class StoredSettingsGameDataStorage final : public IGameDataStorage {
public:
    bool Load(std::string_view identifier, IGameData& record) override;
    void Save(std::string_view identifier, const IGameData& data) override;
    std::string KeepAside(std::string_view identifier) override;
};

} // namespace ZorvTools
