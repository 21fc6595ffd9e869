#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

/// The game's texts in one language: a JSON object of key to text, such as `content/texts/en.json`. A key without a
/// text gives the key itself, so a missing text shows and is found.
class TextTable {
public:
    /// Anything larger is refused.
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;
    /// Values beyond this many are ignored.
    static constexpr size_t MaxValues = 5;

    TextTable() = default;

    /// Reads the table from JSON text; origin names it in messages. Entries that are not texts are reported and
    /// left out; text that is not a JSON object gives an empty table with an error.
    static TextTable FromJson(std::string_view json, std::string_view origin);
    /// Reads the table from a file; a missing or damaged file gives an empty table with an error.
    static TextTable Load(const std::filesystem::path& file);

    /// Whether the key has a text, even an empty one.
    bool Has(std::string_view key) const;
    /// The key's text, or the key itself when the table has none.
    std::string Get(std::string_view key) const;
    /// The key's text with `{0}` to `{4}` replaced by the values, a missing value giving nothing; `{{` and `}}` give
    /// single braces and any other brace is kept as written. The key itself, unchanged, when the table has no text.
    std::string Format(std::string_view key, std::initializer_list<std::string_view> values) const;

private:
    std::map<std::string, std::string, std::less<>> _texts;
};
