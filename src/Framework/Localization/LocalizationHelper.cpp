/*
 * Chooses a font by the device's language and gives static access to it and to the publisher's
 * texts. Instance finds the component in the loaded scenes, caches it and runs Init if OnCreate
 * has not done so, so the getters work even before the helper's OnCreate. Init fills the fields
 * that the getters return. Text look-ups go straight to PublisherSdk and need no helper in the
 * scene.
 */
#include "Framework/Localization/LocalizationHelper.h"

#include "Engine/Core/RunState.h"
#include "Engine/Scene/World.h"
#include "Framework/Localization/LocalizedTextExtensions.h"
#include "Platform/Publisher/PublisherSdk.h"

#include <stdexcept>

REGISTER_COMPONENT(LocalizationHelper, Component);

namespace {

/// The text of IsTranslatedKey that keeps the default font.
constexpr std::string_view UntranslatedMark = "-";

// Built on first use, so it does not depend on the order in which statics of other source files
// are initialized.
RunStatic<Ref<LocalizationHelper>>& CachedInstance() {
    static RunStatic<Ref<LocalizationHelper>> instance;
    return instance;
}

// Hindi counts here along with Chinese, Japanese and Korean; Arabic and Russian do not, although
// FontFor has separate fonts for them.
bool IsHieroglyph(DeviceLanguage language) {
    switch (language) {
    case DeviceLanguage::Chinese:
    case DeviceLanguage::ChineseSimplified:
    case DeviceLanguage::ChineseTraditional:
    case DeviceLanguage::Japanese:
    case DeviceLanguage::Korean:
    case DeviceLanguage::Hindi:
        return true;
    default:
        return false;
    }
}

} // namespace

void LocalizationHelper::Describe(Fields<LocalizationHelper>& fields) {
    fields.Add("_englishFamilyFont", &LocalizationHelper::_englishFamilyFont);
    fields.Add("_cyrillicFont", &LocalizationHelper::_cyrillicFont);
    fields.Add("_chineseFont", &LocalizationHelper::_chineseFont);
    fields.Add("_japaneseFont", &LocalizationHelper::_japaneseFont);
    fields.Add("_koreanFont", &LocalizationHelper::_koreanFont);
    fields.Add("_hindiFont", &LocalizationHelper::_hindiFont);
    fields.Add("_arabicFont", &LocalizationHelper::_arabicFont);
}

LocalizationHelper& LocalizationHelper::Instance() {
    Ref<LocalizationHelper>& cached = *CachedInstance();
    LocalizationHelper* helper = cached.Get();
    // The scene search runs only while the cached Ref yields no helper.
    if (!helper) {
        helper = World::Exists() ? World::Current().FindFirst<LocalizationHelper>() : nullptr;
        if (!helper)
            throw std::logic_error("There is no LocalizationHelper in the loaded scenes");
        cached = helper;
    }
    // A helper found before its OnCreate has run is set up here, and OnCreate then skips Init.
    if (!helper->_isInited)
        helper->Init();
    return *helper;
}

void LocalizationHelper::OnCreate() {
    if (!_isInited)
        Init();
}

void LocalizationHelper::Init() {
    const PublisherSdk& sdk = PublisherSdk::Current();
    _systemLanguage = DeviceLanguageFromCode(sdk.LanguageCode());
    // Set ahead of the early return below, so that both ways out count as initialized.
    _isInited = true;
    // With "-" as the flag's text, each language gets the default family, and _hieroglyphLanguage
    // stays false even for Japanese.
    if (sdk.HasText(IsTranslatedKey) && sdk.Text(IsTranslatedKey) == UntranslatedMark) {
        _currentFont = _englishFamilyFont;
        _forcedDefaultFont = true;
        return;
    }
    _hieroglyphLanguage = IsHieroglyph(_systemLanguage);
    const std::string& chosen = FontFor(_systemLanguage);
    // For Korean with no _koreanFont assigned, chosen is empty, so the default family is used and
    // marked as forced. For English with its font assigned, chosen is the default family itself
    // and nothing is forced.
    _forcedDefaultFont = chosen.empty();
    _currentFont = _forcedDefaultFont ? _englishFamilyFont : chosen;
}

// The result may be empty when the designers assigned no font; Init relies on that to fall back to
// the default family.
const std::string& LocalizationHelper::FontFor(DeviceLanguage language) const {
    switch (language) {
    case DeviceLanguage::Arabic:
        return _arabicFont;
    case DeviceLanguage::Chinese:
    case DeviceLanguage::ChineseSimplified:
    case DeviceLanguage::ChineseTraditional:
        return _chineseFont;
    case DeviceLanguage::Japanese:
        return _japaneseFont;
    case DeviceLanguage::Korean:
        return _koreanFont;
    case DeviceLanguage::Russian:
        return _cyrillicFont;
    case DeviceLanguage::Hindi:
        return _hindiFont;
    default:
        return _englishFamilyFont;
    }
}

bool LocalizationHelper::HasLocalizedMessage(std::string_view key) {
    return PublisherSdk::Current().HasText(key);
}

std::string LocalizationHelper::Format(std::string_view key, std::array<std::string, MaxValues> values) {
    // The array fills the slots after the given values with empty strings, so all five can be
    // passed every time.
    return PublisherSdk::Current().Text(key, {values[0], values[1], values[2], values[3], values[4]});
}

std::string LocalizationHelper::UpperText(std::string_view key) {
    return ToLocalizedUpper(PublisherSdk::Current().Text(key), true);
}

DeviceLanguage LocalizationHelper::SystemLanguage() {
    return Instance()._systemLanguage;
}

// The reference points into the helper, so copy the string if it must outlive that component.
const std::string& LocalizationHelper::CurrentFont() {
    return Instance()._currentFont;
}

const std::string& LocalizationHelper::DefaultFont() {
    return Instance()._englishFamilyFont;
}

bool LocalizationHelper::IsDefaultFontForced() {
    return Instance()._forcedDefaultFont;
}

bool LocalizationHelper::IsHieroglyphLanguage() {
    return Instance()._hieroglyphLanguage;
}
