#pragma once

#include "Engine/Content/Json.h"

#include <string>

namespace ZorvTools {

/// A record kept between runs as one JSON object in the stored settings.
class IGameData {
public:
    virtual ~IGameData() = default;

    /// Runs once, after the record was read (or made new) on first use; it may change the record but not save it.
    virtual void OnAfterLoad() = 0;
    /// Runs on a new record made in place of a stored text that could not be read, before OnAfterLoad.
    virtual void OnReplacesUnreadable() {}
    /// Runs before every write of the record.
    virtual void OnBeforeSave() = 0;
    /// Runs when the application ends, before the final write.
    virtual void OnApplicationClose() = 0;

    /// The record's saved members as compact JSON.
    virtual std::string WriteJson() const = 0;
    /// Reads saved members into the record; members the text lacks keep their values and members the record lacks
    /// are passed over. Gives the reason it stopped, or an empty text.
    virtual std::string ReadJson(JsonView value) = 0;
};

} // namespace ZorvTools
