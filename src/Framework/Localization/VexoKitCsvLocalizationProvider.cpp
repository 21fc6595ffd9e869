/*
 * Loads a CSV text table into a map from key to one text per culture and answers look-ups in the
 * current culture, with en-US as the fallback. ReadRows splits the stream into rows; the
 * constructor skips the first, stores the others by key and works out the supported cultures from
 * the "_enable_lang" row. The order of Cultures() is the column order of the table, and the stored
 * texts, the supported list and ColumnOf all depend on it.
 */
#include "Framework/Localization/VexoKitCsvLocalizationProvider.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

namespace {

constexpr std::string_view EnableLanguagesKey = "_enable_lang";
constexpr std::string_view SupportedMark = "+";
constexpr std::string_view StartCulture = "en-US";

using Row = std::vector<std::string>;

// Inside quotes, commas and line breaks are plain text and a doubled quote stands for one:
// "a,""b""",c gives the fields a,"b" and c.
std::vector<Row> ReadRows(std::istream& reader) {
    const std::string text{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool isQuoted = false;
    // A quote opens a quoted field only at the field's start; later in an unquoted field it is an
    // ordinary character.
    bool atFieldStart = true;
    const auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has an unspecified value, so it is cleared before reuse; the same
        // goes for row below.
        field.clear();
        atFieldStart = true;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isQuoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                isQuoted = false;
        } else if (c == '"' && atFieldStart) {
            isQuoted = true;
            atFieldStart = false;
        } else if (c == ',') {
            endField();
        } else if (c == '\n' || c == '\r') {
            // Takes "\r\n" as one line break; otherwise the '\n' would add a row with a single
            // empty field.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endField();
            rows.push_back(std::move(row));
            row.clear();
        } else {
            field += c;
            atFieldStart = false;
        }
    }
    // Keeps a last line that has no line break. After a final break all three tests fail, so no
    // extra row appears; the last test catches a closing field that is just "".
    if (!field.empty() || !row.empty() || !atFieldStart) {
        endField();
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

const std::array<std::string, VexoKitCsvLocalizationProvider::CsvColumnsCount - 1>&
VexoKitCsvLocalizationProvider::Cultures() {
    // Entry 0 belongs to table column 1, because column 0 holds the key. Reordering this list
    // without the table would assign texts to the wrong cultures.
    static const std::array<std::string, CsvColumnsCount - 1> cultures = {
        "en-US", "ru-RU", "de-DE", "fr-FR", "es-ES", "it-IT", "pt-PT", "ja-JP", "zh-CN", "ko-KR", "hi", "ar",
    };
    return cultures;
}

VexoKitCsvLocalizationProvider VexoKitCsvLocalizationProvider::CreateFromFile(const std::filesystem::path& path) {
    // Binary mode leaves line ends as they are in the file; ReadRows handles each kind.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(fmt::format("Cannot open the text table {}", path.string()));
    return VexoKitCsvLocalizationProvider(file);
}

VexoKitCsvLocalizationProvider::VexoKitCsvLocalizationProvider(std::istream& reader)
    : _defaultCulture(StartCulture), _currentCulture(StartCulture) {
    std::vector<Row> rows = ReadRows(reader);
    // Row 0 is the heading and is not read as a text.
    for (size_t i = 1; i < rows.size(); ++i) {
        Row& row = rows[i];
        if (row.empty() || row[0].empty())
            continue;
        std::string key = std::move(row[0]);
        // A short row leaves its remaining cultures empty, and cells beyond the known columns are
        // dropped.
        Row texts(CsvColumnsCount - 1);
        for (size_t column = 1; column < std::min(row.size(), CsvColumnsCount); ++column)
            texts[column - 1] = std::move(row[column]);
        // The key is copied into the map rather than moved, so the message can still name it.
        if (!_texts.emplace(key, std::move(texts)).second)
            throw std::runtime_error(fmt::format("The text table holds the key \"{}\" twice", key));
    }
    // Without this row every culture is supported. A row "_enable_lang,+,,+" supports en-US and
    // de-DE but not ru-RU.
    auto enabled = _texts.find(EnableLanguagesKey);
    for (size_t column = 0; column < Cultures().size(); ++column)
        if (enabled == _texts.end() || enabled->second[column] == SupportedMark)
            _supportedCultures.push_back(Cultures()[column]);
}

bool VexoKitCsvLocalizationProvider::TryChangeCurrentCulture(std::string_view culture) {
    // Tested before the supported list, so the starting culture is accepted even when the table
    // does not mark it as supported.
    if (culture == _currentCulture)
        return true;
    if (std::ranges::find(_supportedCultures, culture) == _supportedCultures.end())
        return false;
    _currentCulture = std::string(culture);
    return true;
}

bool VexoKitCsvLocalizationProvider::HasLocalizedString(std::string_view key) const {
    return _texts.find(key) != _texts.end();
}

std::optional<ZorvTools::Localization::LocalizedStringResult>
VexoKitCsvLocalizationProvider::GetLocalizedString(std::string_view key) const {
    auto found = _texts.find(key);
    if (found == _texts.end())
        return std::nullopt;
    const std::string& text = found->second[ColumnOf(_currentCulture)];
    // An empty cell falls back to the default culture, and the result then names that culture; its
    // text may be empty too.
    if (!text.empty())
        return ZorvTools::Localization::LocalizedStringResult{text, _currentCulture};
    return ZorvTools::Localization::LocalizedStringResult{found->second[ColumnOf(_defaultCulture)], _defaultCulture};
}

// An unknown culture would give an index past the last column. The cultures passed in are the
// starting one or one taken from the supported list, so both are in Cultures().
size_t VexoKitCsvLocalizationProvider::ColumnOf(std::string_view culture) {
    return size_t(std::ranges::find(Cultures(), culture) - Cultures().begin());
}
