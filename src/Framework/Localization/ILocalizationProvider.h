#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZorvTools::Localization {

/// A text found for a key, and the culture it is written in.
struct LocalizedStringResult {
    std::string Value;
    std::string Culture; ///< such as "en-US"
};

/// A source of texts by key in several cultures, named by codes such as "en-US" or "hi".
class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;

    /// The culture whose texts stand in for missing ones.
    virtual const std::string& DefaultCulture() const = 0;
    virtual const std::string& CurrentCulture() const = 0;
    virtual std::vector<std::string> GetSupportedCultures() const = 0;
    /// Makes culture current when it is supported; true when it is current afterwards.
    virtual bool TryChangeCurrentCulture(std::string_view culture) = 0;
    virtual bool HasLocalizedString(std::string_view key) const = 0;
    /// The key's text in the current culture; empty for an unknown key.
    virtual std::optional<LocalizedStringResult> GetLocalizedString(std::string_view key) const = 0;
};

} // namespace ZorvTools::Localization
