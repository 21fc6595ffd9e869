/*
 * Looks up a key's localized text and turns it into localized upper case.
 */
#include "Screens/ScreenMotion.h"

#include "Framework/Localization/LocalizationHelper.h"
#include "Framework/Localization/LocalizedTextExtensions.h"

std::string UpperLocalized(std::string_view key) {
    return ToLocalizedUpper(LocalizationHelper::GetLocalizedString(key), true);
}
