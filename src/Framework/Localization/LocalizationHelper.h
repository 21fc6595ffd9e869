#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/Localization/DeviceLanguage.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

/// The game's texts, looked up by key in the publisher's tables for the device's language, and the font they are
/// drawn with: the default family has no glyphs for several scripts, so once per run a font is chosen by the
/// language. The loaded scenes must hold one helper; the font choice reads the current world's publisher services.
class LocalizationHelper : public Component {
public:
    /// A text key whose text "-" keeps every language on the default font.
    static constexpr std::string_view IsTranslatedKey = "enable_font_flag";
    /// Texts take at most this many values.
    static constexpr size_t MaxValues = 5;

    static void Describe(Fields<LocalizationHelper>& fields);

    /// The helper of the loaded scenes, with its font chosen; throws std::logic_error when there is none.
    static LocalizationHelper& Instance();

    /// Whether the publisher has a text for key.
    static bool HasLocalizedMessage(std::string_view key);
    /// The key's text with values put in its {0} to {4}, each as fmt writes it; a value not given puts nothing in.
    /// A key without a text gives the key itself.
    template <class... Values>
    requires(sizeof...(Values) <= MaxValues) static std::string
        GetLocalizedString(std::string_view key, const Values&... values) {
        return Format(key, {fmt::format("{}", values)...});
    }
    /// The key's text in upper case, a blank and the number.
    template <class Number>
    requires std::is_arithmetic_v<Number>
    static std::string GetTextWithNumber(std::string_view key, Number number) {
        return fmt::format("{} {}", UpperText(key), number);
    }
    /// "+" and the number.
    template <class Number>
    requires std::is_arithmetic_v<Number>
    static std::string GetPlusString(Number value) { return fmt::format("+{}", value); }
    /// "+", the number and "%".
    template <class Number>
    requires std::is_arithmetic_v<Number>
    static std::string GetPlusPercentString(Number value) { return fmt::format("+{}%", value); }

    /// The device's language, as the publisher's language code names it.
    static DeviceLanguage SystemLanguage();
    /// The font file that localized texts are drawn with.
    static const std::string& CurrentFont();
    /// The default family's font file, for Latin and related scripts.
    static const std::string& DefaultFont();
    /// Whether the default font is used because the texts ask for it or the language's font is not assigned.
    static bool IsDefaultFontForced();
    /// Whether the language is Chinese, Japanese, Korean or Hindi.
    static bool IsHieroglyphLanguage();

protected:
    void OnCreate() override;

private:
    static std::string Format(std::string_view key, std::array<std::string, MaxValues> values);
    static std::string UpperText(std::string_view key);
    void Init();
    const std::string& FontFor(DeviceLanguage language) const;

    // Font files among the installed fonts; empty when the designers assigned none.
    std::string _englishFamilyFont;
    std::string _cyrillicFont;
    std::string _chineseFont;
    std::string _japaneseFont;
    std::string _koreanFont;
    std::string _hindiFont;
    std::string _arabicFont;

    bool _isInited = false;
    std::string _currentFont;
    bool _forcedDefaultFont = false;
    bool _hieroglyphLanguage = false;
    DeviceLanguage _systemLanguage = DeviceLanguage::Unknown;
};
