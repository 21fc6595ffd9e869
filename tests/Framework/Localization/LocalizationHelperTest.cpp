/*
 * Checks how the localization helper picks a font from the device's language, how language codes
 * are told apart, and how texts, numbers and the helper itself are looked up. InstallPublisher has
 * to come before AddHelper, because the helper chooses its font on activation from the language
 * and texts in place by then. The font test builds a new world for each row, while the later
 * fixture shares one Russian publisher.
 */
#include "Framework/Localization/LocalizationHelper.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/System/TempFolder.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Support/StrictLogTest.h"
#include "Support/TestWorld.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr const char* AllFonts = R"({"_englishFamilyFont": "Latin.otf", "_cyrillicFont": "Cyrillic.otf",
    "_chineseFont": "Chinese.otf", "_japaneseFont": "Japanese.otf", "_koreanFont": "Korean.otf",
    "_hindiFont": "Hindi.otf", "_arabicFont": "Arabic.otf"})";

/// The publisher's services for a player of language, with texts, in the current world.
PublisherSdk& InstallPublisher(World& world, const TempFolder& folder, std::string_view language,
                               std::string_view texts) {
    // Written before Install is given the folder, as the language comes from this file. The
    // doubled braces are fmt's escape, so "ru" gives {"language": "ru"}.
    WriteText(folder / PublisherSettings::FileName, fmt::format(R"({{"language": "{}"}})", language));
    PublisherSdk& sdk = PublisherSdk::Install(world, folder.Path());
    sdk.SetTexts(TextTable::FromJson(texts, "texts.json"));
    return sdk;
}

/// A helper in the scene with the designers' fonts; it chooses its font as it is created.
LocalizationHelper& AddHelper(std::string_view fonts) {
    SceneObject& object = SceneObject::Create("Localization");
    // Kept inactive until the fonts are read in; otherwise the helper would choose among fields
    // still unset.
    object.SetActive(false);
    LocalizationHelper& helper = object.AddComponent<LocalizationHelper>();
    EXPECT_EQ(FromJson(helper, fonts), "");
    object.SetActive(true);
    return helper;
}

} // namespace

class LocalizationFontTest : public StrictLogTest {};

TEST_F(LocalizationFontTest, TheFontIsChosenByTheDevicesLanguageAndFallsBackToTheDefault) {
    // The two flags are not opposites: "ko" with the Latin font alone sets both, "ja" with the
    // flag "-" sets only forced, and "de" sets neither.
    struct Case {
        const char* language;
        const char* fonts;
        const char* texts;
        const char* font;
        bool forced;
        bool hieroglyph;
    };
    const char* latinOnly = R"({"_englishFamilyFont": "Latin.otf"})";
    // "uk" gets the default font although "ru" gets the Cyrillic one, so the language decides and
    // not the script. Tails after a hyphen or an underscore do not hinder the match. The "+" row
    // shows that the flag's text counts, not its mere presence.
    const Case cases[] = {
        {"de", AllFonts, "{}", "Latin.otf", false, false},
        {"ru", AllFonts, "{}", "Cyrillic.otf", false, false},
        {"uk", AllFonts, "{}", "Latin.otf", false, false},
        {"ar", AllFonts, "{}", "Arabic.otf", false, false},
        {"zh-TW", AllFonts, "{}", "Chinese.otf", false, true},
        {"zh_Hans", AllFonts, "{}", "Chinese.otf", false, true},
        {"ja", AllFonts, "{}", "Japanese.otf", false, true},
        {"ko", AllFonts, "{}", "Korean.otf", false, true},
        {"hi-IN", AllFonts, "{}", "Hindi.otf", false, true},
        {"ko", latinOnly, "{}", "Latin.otf", true, true},
        {"ja", AllFonts, R"({"enable_font_flag": "-"})", "Latin.otf", true, false},
        {"ja", AllFonts, R"({"enable_font_flag": "+"})", "Japanese.otf", false, true},
    };
    for (const Case& row : cases) {
        const std::string name = fmt::format("{} with {} and {}", row.language, row.fonts, row.texts);
        // Built anew for each row, so no publisher or helper is left from the row before. The
        // folder is declared first and so outlives the world that uses it.
        TempFolder folder;
        World world;
        InstallPublisher(world, folder, row.language, row.texts);
        AddHelper(row.fonts);

        EXPECT_EQ(LocalizationHelper::CurrentFont(), row.font) << name;
        EXPECT_EQ(LocalizationHelper::DefaultFont(), "Latin.otf") << name;
        EXPECT_EQ(LocalizationHelper::IsDefaultFontForced(), row.forced) << name;
        EXPECT_EQ(LocalizationHelper::IsHieroglyphLanguage(), row.hieroglyph) << name;
    }
}

TEST_F(LocalizationFontTest, TheLanguageIsToldApartByItsCodeInAnyCase) {
    struct Case {
        const char* code;
        DeviceLanguage language;
    };
    // The language part has to match whole: "hil" is unknown although it begins like "hi". For
    // Chinese the tail decides, so "ZH-hant" is traditional, "zh-CN" simplified and a bare "zh"
    // neither of the two.
    const Case cases[] = {
        {"en", DeviceLanguage::English},
        {"pt-BR", DeviceLanguage::Portuguese},
        {"ZH-hant", DeviceLanguage::ChineseTraditional},
        {"zh-CN", DeviceLanguage::ChineseSimplified},
        {"zh", DeviceLanguage::Chinese},
        {"hil", DeviceLanguage::Unknown},
        {"", DeviceLanguage::Unknown},
    };
    for (const Case& row : cases)
        EXPECT_EQ(DeviceLanguageFromCode(row.code), row.language) << row.code;
}

class LocalizationHelperTest : public TestWorld {
protected:
    // Declared before sdk, whose initializer writes the settings into this folder.
    TempFolder folder;
    PublisherSdk& sdk = InstallPublisher(world, folder, "ru", R"({
        "reward": "+{0} монет за {1}", "level": "уровень", "greeting": "Hello, {0}{1}!",
        "pair": "{0} and {1}", "title": "Quillory"})");
};

TEST_F(LocalizationHelperTest, TextsComeFromThePublisherWithValuesAndAMissingKeyGivesTheKey) {
    EXPECT_TRUE(LocalizationHelper::HasLocalizedMessage("title"));
    EXPECT_FALSE(LocalizationHelper::HasLocalizedMessage("missing_key"));
    EXPECT_EQ(LocalizationHelper::GetLocalizedString("missing_key"), "missing_key");
    EXPECT_EQ(LocalizationHelper::GetLocalizedString("missing_key", 5, "x"), "missing_key");
    EXPECT_EQ(LocalizationHelper::GetLocalizedString("title"), "Quillory");
    EXPECT_EQ(LocalizationHelper::GetLocalizedString("reward", 50, "заказ"), "+50 монет за заказ");
    EXPECT_EQ(LocalizationHelper::GetLocalizedString("greeting", "Sam"), "Hello, Sam!") << "a value not given is empty";
    // The float is written without trailing zeros and the bool as a word.
    EXPECT_EQ(LocalizationHelper::GetLocalizedString("pair", 1.5f, true), "1.5 and true");
}

TEST_F(LocalizationHelperTest, NumbersAreWrittenAfterTheUpperCasedTextOrAfterAPlus) {
    // Upper-casing covers Cyrillic as well as Latin letters, and a missing key is upper-cased like
    // a text.
    EXPECT_EQ(LocalizationHelper::GetTextWithNumber("level", 12), "УРОВЕНЬ 12");
    EXPECT_EQ(LocalizationHelper::GetTextWithNumber("missing_key", 3), "MISSING_KEY 3");
    EXPECT_EQ(LocalizationHelper::GetPlusString(25), "+25");
    EXPECT_EQ(LocalizationHelper::GetPlusPercentString(10), "+10%");
    EXPECT_EQ(LocalizationHelper::GetPlusPercentString(12.5), "+12.5%");
}

TEST_F(LocalizationHelperTest, TheInstanceIsFoundInTheScenesAndFoundAgainWhenItIsGone) {
    // Only the publisher is installed so far; without a helper the lookup throws instead of giving
    // a null.
    EXPECT_THROW(LocalizationHelper::Instance(), std::logic_error);

    LocalizationHelper& first = AddHelper(AllFonts);
    EXPECT_EQ(&LocalizationHelper::Instance(), &first);
    EXPECT_EQ(LocalizationHelper::SystemLanguage(), DeviceLanguage::Russian);
    EXPECT_EQ(LocalizationHelper::CurrentFont(), "Cyrillic.otf");

    // Both helpers are alive until the first is destroyed, and the lookup must then move on to
    // this one. It names no Cyrillic font, so the Russian player gets its default, Other.otf.
    LocalizationHelper& second = AddHelper(R"({"_englishFamilyFont": "Other.otf"})");
    world.DestroyImmediate(first.Owner());
    EXPECT_EQ(&LocalizationHelper::Instance(), &second);
    EXPECT_EQ(LocalizationHelper::CurrentFont(), "Other.otf");
}
