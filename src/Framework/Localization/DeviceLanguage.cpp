/*
 * Turns a language code into a DeviceLanguage by its first subtag and, for Chinese, by the script
 * or region that follows. The code is lowered first so that it can be compared exactly with the
 * lowercase tables. For other languages the rest of the code is ignored.
 */
#include "Framework/Localization/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

struct NamedLanguage {
    std::string_view code;
    DeviceLanguage language;
};

constexpr std::array<NamedLanguage, 19> Languages = {{
    {"ar", DeviceLanguage::Arabic},     {"de", DeviceLanguage::German},    {"en", DeviceLanguage::English},
    {"es", DeviceLanguage::Spanish},    {"fr", DeviceLanguage::French},    {"hi", DeviceLanguage::Hindi},
    {"id", DeviceLanguage::Indonesian}, {"it", DeviceLanguage::Italian},   {"ja", DeviceLanguage::Japanese},
    {"ko", DeviceLanguage::Korean},     {"nl", DeviceLanguage::Dutch},     {"pl", DeviceLanguage::Polish},
    {"pt", DeviceLanguage::Portuguese}, {"ru", DeviceLanguage::Russian},   {"th", DeviceLanguage::Thai},
    {"tr", DeviceLanguage::Turkish},    {"uk", DeviceLanguage::Ukrainian}, {"vi", DeviceLanguage::Vietnamese},
    {"zh", DeviceLanguage::Chinese},
}};

// Regions that write Chinese in one script when the code names no script.
constexpr std::array<std::string_view, 2> SimplifiedRegions = {"cn", "sg"};
constexpr std::array<std::string_view, 3> TraditionalRegions = {"tw", "hk", "mo"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Changes ASCII letters only, so the result does not depend on the C locale.
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower;
}

// Takes the lowered subtags after the language; the first one it knows decides. "hans-hk" is
// Simplified because "hans" comes before the region, while "hk" alone is Traditional.
DeviceLanguage ChineseScript(std::string_view subtags) {
    for (size_t start = 0; start < subtags.size();) {
        // When no separator is left, npos is cut down to the text's size; start then becomes size
        // + 1 and the loop ends.
        size_t end = std::min(subtags.find_first_of("-_", start), subtags.size());
        std::string_view tag = subtags.substr(start, end - start);
        if (tag == "hans" || std::ranges::find(SimplifiedRegions, tag) != SimplifiedRegions.end())
            return DeviceLanguage::ChineseSimplified;
        if (tag == "hant" || std::ranges::find(TraditionalRegions, tag) != TraditionalRegions.end())
            return DeviceLanguage::ChineseTraditional;
        start = end + 1;
    }
    return DeviceLanguage::Chinese;
}

} // namespace

DeviceLanguage DeviceLanguageFromCode(std::string_view code) {
    const std::string lower = Lower(code);
    const size_t split = std::min(lower.find_first_of("-_"), lower.size());
    // A view into lower, which must therefore outlive it.
    const std::string_view primary = std::string_view(lower).substr(0, split);
    auto found = std::ranges::find(Languages, primary, &NamedLanguage::code);
    if (found == Languages.end())
        return DeviceLanguage::Unknown;
    // A bare "zh" has split equal to the size, and substr(split + 1) would throw for it. "zh-"
    // passes an empty view and gives plain Chinese.
    if (found->language == DeviceLanguage::Chinese && split < lower.size())
        return ChineseScript(std::string_view(lower).substr(split + 1));
    return found->language;
}
