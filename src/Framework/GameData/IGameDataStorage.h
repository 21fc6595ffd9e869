#pragma once

#include "Framework/GameData/IGameData.h"

#include <string_view>

namespace ZorvTools {

/// Where saved records are kept, one text per identifier.
class IGameDataStorage {
public:
    virtual ~IGameDataStorage() = default;

    /// Fills record from what is kept under identifier; false, leaving it untouched, when nothing (or null) is kept.
    /// Throws when the kept text is not a readable record.
    virtual bool Load(std::string_view identifier, IGameData& record) = 0;
    /// Keeps the record's JSON under identifier; throws when that fails.
    virtual void Save(std::string_view identifier, const IGameData& data) = 0;
};

} // namespace ZorvTools
