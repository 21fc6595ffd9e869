/*
 * Reads the publisher's settings from JSON, keeping the default for whatever it cannot use. Load
 * fetches the text and Parse walks the root object's members, passing known keys to a check of
 * their type. A bad value is logged and costs only its own setting, while an unreadable file or
 * broken JSON leaves all the defaults.
 */
#include "Platform/Publisher/PublisherSettings.h"

#include "Engine/System/Log.h"
#include "Platform/Publisher/FileText.h"
#include "Platform/Publisher/ParseJson.h"

#include <algorithm>

namespace {

constexpr std::size_t MaxLanguageLength = 16;

// The code may serve as a file name, so dots and slashes are refused: "pt-BR" passes, "../en"
// fails at its first character. Empty text and more than 16 characters fail too. Plain ranges keep
// the answer independent of the locale.
bool IsLanguageCode(std::string_view code) {
    return !code.empty() && code.size() <= MaxLanguageLength && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Nothing is converted: the number 1 or the text "true" is logged as an error, and the fallback,
// which is the setting's present value, stays.
bool ReadBool(JsonView value, std::string_view key, std::string_view origin, bool fallback) {
    if (value.IsBool())
        return value.AsBool();
    Log::Error("{}: \"{}\" should be true or false, not {}; using {}", origin, key, value.KindName(), fallback);
    return fallback;
}

std::string ReadText(JsonView value, std::string_view key, std::string_view origin, std::string fallback) {
    if (value.IsString())
        return value.AsString();
    Log::Error("{}: \"{}\" should be a text, not {}; using the default", origin, key, value.KindName());
    return fallback;
}

} // namespace

PublisherSettings PublisherSettings::Load(const std::filesystem::path& folder) {
    FileText file = FileText::Read(folder / FileName, MaxFileBytes);
    // Having no file is an ordinary case, so the defaults apply without a log line.
    if (file.status == FileText::Status::Missing)
        return {};
    if (file.status == FileText::Status::Failed) {
        Log::Error("{}; the publisher stand-in uses its defaults", file.error);
        return {};
    }
    return Parse(file.text, (folder / FileName).string());
}

PublisherSettings PublisherSettings::Parse(std::string_view text, std::string_view origin) {
    // Starts out holding the defaults, so the early returns below give a complete set.
    PublisherSettings settings;
    ParsedJson parsed = ParseJson(text);
    if (!parsed.document) {
        Log::Error("{} is not valid JSON ({}); the publisher stand-in uses its defaults", origin, parsed.error);
        return settings;
    }
    JsonView root = parsed.document->Root();
    if (!root.IsObject()) {
        Log::Error("{} should hold an object, not {}; the publisher stand-in uses its defaults", origin,
                   root.KindName());
        return settings;
    }
    // Going through the file's members, not a list of known keys, is what reveals misspelt names:
    // "reward" brings a warning and the rewarded setting keeps its default.
    for (size_t i = 0; i < root.Size(); ++i) {
        std::string key = root.KeyAt(i);
        JsonView value = root.ValueAt(i);
        if (key == "interstitials")
            settings.interstitials = ReadBool(value, key, origin, settings.interstitials);
        else if (key == "rewarded")
            settings.rewarded = ReadBool(value, key, origin, settings.rewarded);
        else if (key == "consentApplies")
            settings.consentApplies = ReadBool(value, key, origin, settings.consentApplies);
        else if (key == "appKey")
            settings.appKey = ReadText(value, key, origin, settings.appKey);
        else if (key == "privacyPolicyUrl")
            settings.privacyPolicyUrl = ReadText(value, key, origin, settings.privacyPolicyUrl);
        else if (key == "supportUrl")
            settings.supportUrl = ReadText(value, key, origin, settings.supportUrl);
        else if (key == "language") {
            // A wrong type and a malformed code end in the same message, and the language set so
            // far is kept.
            if (value.IsString() && IsLanguageCode(value.AsString()))
                settings.language = value.AsString();
            else
                Log::Error("{}: \"language\" should be a short language code such as \"en\"; using \"{}\"", origin,
                           settings.language);
        } else
            Log::Warning("{}: unknown setting \"{}\" is ignored", origin, key);
    }
    return settings;
}
