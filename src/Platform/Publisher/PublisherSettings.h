#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// How the publisher stand-in behaves, from `publisher.json` in the player's folder. Every field is optional; a field
/// of the wrong kind is reported and keeps its default, and a file that cannot be read as JSON gives all defaults.
struct PublisherSettings {
    static constexpr std::string_view FileName = "publisher.json";
    /// Anything larger is refused; a real file is a few hundred bytes.
    static constexpr std::size_t MaxFileBytes = 64 * 1024;

    bool interstitials = false; ///< interstitial adverts can be shown
    bool rewarded = true; ///< rewarded adverts can be shown
    bool consentApplies = false; ///< the player's consent is asked for, so the game offers to revoke it
    std::string language = "en"; ///< language code such as "en" or "pt-BR": letters, digits, '-' and '_' only
    std::string appKey; ///< the application's key with the publisher; kept out of the source and never logged
    std::string privacyPolicyUrl; ///< http or https; empty when there is none
    std::string supportUrl; ///< http or https; empty when there is none

    /// Reads `publisher.json` in folder; an absent file gives the defaults quietly, a damaged one with an error.
    static PublisherSettings Load(const std::filesystem::path& folder);
    /// Reads settings from JSON text; origin names the text in messages.
    static PublisherSettings Parse(std::string_view text, std::string_view origin);
};
