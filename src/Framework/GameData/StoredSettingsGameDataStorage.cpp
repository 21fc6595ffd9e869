/*
 * Stores each game data record as JSON text under its identifier in the engine's stored settings.
 * Load returns false for a missing record and throws for an unreadable one. KeepAside copies the
 * raw text to a free key, so a later Save under the same identifier does not lose it.
 */
#include "Framework/GameData/StoredSettingsGameDataStorage.h"

#include "Engine/System/StoredSettings.h"

#include <fmt/format.h>
#include <stdexcept>

namespace ZorvTools {

bool StoredSettingsGameDataStorage::Load(std::string_view identifier, IGameData& record) {
    StoredSettings& settings = StoredSettings::Current();
    if (!settings.HasKey(identifier))
        return false;
    std::string error;
    std::optional<JsonDocument> document = JsonDocument::Parse(settings.GetString(identifier), &error);
    if (!document)
        throw std::runtime_error(fmt::format("the stored \"{}\" is not JSON: {}", identifier, error));
    // A stored JSON null counts as no record: the caller gets false, as for a missing key, and
    // record stays untouched.
    if (document->Root().IsNull())
        return false;
    error = record.ReadJson(document->Root());
    if (!error.empty())
        throw std::runtime_error(fmt::format("the stored \"{}\" is not a readable record: {}", identifier, error));
    return true;
}

void StoredSettingsGameDataStorage::Save(std::string_view identifier, const IGameData& data) {
    StoredSettings::Current().SetString(identifier, data.WriteJson());
}

std::string StoredSettingsGameDataStorage::KeepAside(std::string_view identifier) {
    StoredSettings& settings = StoredSettings::Current();
    std::string aside = fmt::format("{}.unreadable", identifier);
    // Earlier copies are kept: for "x" the keys tried are "x.unreadable", "x.unreadable-2",
    // "x.unreadable-3" and so on.
    for (int copy = 2; settings.HasKey(aside); ++copy)
        aside = fmt::format("{}.unreadable-{}", identifier, copy);
    settings.SetString(aside, settings.GetString(identifier));
    return aside;
}

} // namespace ZorvTools
