#pragma once

#include "Framework/GameData/IGameData.h"

#include <string>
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
    /// Copies what is kept under identifier to a key of its own that no record uses and no later save touches, and
    /// gives that key; used to keep an unreadable text before a new record is saved over it.
    virtual std::string KeepAside(std::string_view identifier) = 0;
};

} // namespace ZorvTools
