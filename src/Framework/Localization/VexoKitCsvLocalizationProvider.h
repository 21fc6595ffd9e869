#pragma once

#include "Framework/Localization/ILocalizationProvider.h"

#include <array>
#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

/// Texts from a comma-separated table: a header row, then one row per key with the key and a text in each of
/// twelve languages. Fields may be double-quoted, with commas, line breaks and doubled quotes inside. A row keyed
/// "_enable_lang" marks the supported languages with "+"; without it all twelve are supported. An empty cell falls
/// back to the default culture's text. Missing cells at the end of a row are empty; rows with an empty key are
/// skipped.
class VexoKitCsvLocalizationProvider : public ZorvTools::Localization::ILocalizationProvider {
public:
    /// The key and twelve texts.
    static constexpr size_t CsvColumnsCount = 13;
    /// The cultures of the text columns, in column order.
    static const std::array<std::string, CsvColumnsCount - 1>& Cultures();

    /// Reads the table from a file; throws std::runtime_error when it cannot be opened or holds a key twice.
    static VexoKitCsvLocalizationProvider CreateFromFile(const std::filesystem::path& path);
    /// Reads the whole table from reader; throws std::runtime_error when it holds a key twice.
    explicit VexoKitCsvLocalizationProvider(std::istream& reader);

    const std::string& DefaultCulture() const override { return _defaultCulture; }
    const std::string& CurrentCulture() const override { return _currentCulture; }
    std::vector<std::string> GetSupportedCultures() const override { return _supportedCultures; }
    bool TryChangeCurrentCulture(std::string_view culture) override;
    bool HasLocalizedString(std::string_view key) const override;
    std::optional<ZorvTools::Localization::LocalizedStringResult>
    GetLocalizedString(std::string_view key) const override;

private:
    /// The text column of a culture, 0 for the first language.
    static size_t ColumnOf(std::string_view culture);

    std::map<std::string, std::vector<std::string>, std::less<>> _texts;
    std::vector<std::string> _supportedCultures;
    std::string _defaultCulture;
    std::string _currentCulture;
};
