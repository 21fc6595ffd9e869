/*
 * Checks how a CSV table of texts is parsed and how a key is looked up in the current culture,
 * with the default culture as the fallback. Read feeds a table held in a string to the provider.
 * Text flattens a lookup to "value (culture)", so one comparison covers both the text and the
 * language that supplied it.
 */
#include "Framework/Localization/VexoKitCsvLocalizationProvider.h"

#include "Engine/System/TempFolder.h"
#include "Support/StrictLogTest.h"

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::HasSubstr;
using ZorvTools::Localization::LocalizedStringResult;

namespace {

constexpr const char* Header = "key,en,ru,de,fr,es,it,pt,ja,zh,ko,hi,ar\n";

// The stream ends with this call, so the constructor has to read the table to its end.
VexoKitCsvLocalizationProvider Read(const std::string& text) {
    std::istringstream reader(text);
    return VexoKitCsvLocalizationProvider(reader);
}

// A key that is not found gives nullopt, which keeps it apart from an empty text, " (en-US)".
std::optional<std::string> Text(const VexoKitCsvLocalizationProvider& provider, std::string_view key) {
    std::optional<LocalizedStringResult> found = provider.GetLocalizedString(key);
    if (!found)
        return std::nullopt;
    return found->Value + " (" + found->Culture + ")";
}

} // namespace

class VexoKitCsvLocalizationProviderTest : public StrictLogTest {};

TEST_F(VexoKitCsvLocalizationProviderTest, OnlyTheMarkedLanguagesAreSupportedAndTextsComeFromTheCurrentOne) {
    // The pluses stand in the first and eighth cells after the key, which are en and ja in the
    // header.
    VexoKitCsvLocalizationProvider provider = Read(std::string(Header) + "_enable_lang,+,,,,,,,+,,,,\n"
                                                                         "play,Play,Играть,,,,,,プレイ,,,,\n"
                                                                         "shop,Shop,,,,,,,,,,,\n");

    EXPECT_THAT(provider.GetSupportedCultures(), ElementsAre("en-US", "ja-JP"));
    EXPECT_EQ(provider.DefaultCulture(), "en-US");
    EXPECT_EQ(provider.CurrentCulture(), "en-US");
    EXPECT_EQ(Text(provider, "play"), "Play (en-US)");

    EXPECT_FALSE(provider.TryChangeCurrentCulture("ru-RU")) << "Russian is in the table but not enabled";
    EXPECT_TRUE(provider.TryChangeCurrentCulture("ja-JP"));
    // Asking for the culture already in use counts as success.
    EXPECT_TRUE(provider.TryChangeCurrentCulture("ja-JP"));
    EXPECT_EQ(provider.CurrentCulture(), "ja-JP");
    EXPECT_EQ(Text(provider, "play"), "プレイ (ja-JP)");
    EXPECT_EQ(Text(provider, "shop"), "Shop (en-US)") << "an empty cell falls back to the default culture";
    EXPECT_EQ(Text(provider, "missing"), std::nullopt);
    EXPECT_TRUE(provider.HasLocalizedString("shop"));
    EXPECT_FALSE(provider.HasLocalizedString("missing"));
}

TEST_F(VexoKitCsvLocalizationProviderTest,
       QuotedFieldsKeepCommasQuotesAndLineBreaksAndEveryLanguageIsSupportedByDefault) {
    // One table holds the awkward cases together: a comma in a quoted key, doubled quotes and a
    // line break inside a field, both kinds of line end, a blank line, rows shorter than the
    // header and a last row with no line end.
    VexoKitCsvLocalizationProvider provider =
        Read(std::string(Header) + "\"hello, you\",\"Say \"\"hi\"\",\nfriend\",Привет\r\n"
                                   "\n"
                                   "short,Short\n"
                                   "last,\"\"");

    // One less for the key column; without a marker row no language is left out.
    EXPECT_EQ(provider.GetSupportedCultures().size(), VexoKitCsvLocalizationProvider::CsvColumnsCount - 1);
    EXPECT_EQ(Text(provider, "hello, you"), "Say \"hi\",\nfriend (en-US)");
    ASSERT_TRUE(provider.TryChangeCurrentCulture("ru-RU"));
    EXPECT_EQ(Text(provider, "hello, you"), "Привет (ru-RU)");
    // The row stops after its English cell, so the absent Russian one is treated as empty.
    EXPECT_EQ(Text(provider, "short"), "Short (en-US)");
    // The default culture's cell is empty too, and the key is still found, with an empty text.
    EXPECT_EQ(Text(provider, "last"), " (en-US)");
    EXPECT_FALSE(provider.HasLocalizedString("key")) << "the header is not a row";
    // The blank line must not turn into a row with an empty key.
    EXPECT_FALSE(provider.HasLocalizedString(""));
}

TEST_F(VexoKitCsvLocalizationProviderTest, AKeyTwiceOrAMissingFileFailsTheLoad) {
    // A repeated key fails the load as a whole; neither row wins over the other.
    EXPECT_THAT([] { Read(std::string(Header) + "play,Play\nplay,Again\n"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("\"play\" twice")));

    TempFolder folder;
    EXPECT_THAT([&] { VexoKitCsvLocalizationProvider::CreateFromFile(folder / "missing.csv"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("missing.csv")));

    WriteText(folder / "texts.csv", std::string(Header) + "play,Play\n");
    EXPECT_EQ(Text(VexoKitCsvLocalizationProvider::CreateFromFile(folder / "texts.csv"), "play"), "Play (en-US)");
}
