/*
 * Binds both switches to their field names and restores them in place. The defaults repeat the
 * member initialisers in the header, so change both together.
 */
#include "Framework/Build/DevelopmentBuildSettings.h"

namespace ZorvTools {

void DevelopmentBuildSettings::Describe(Fields<DevelopmentBuildSettings>& fields) {
    fields.Add("_enableDevConsole", &DevelopmentBuildSettings::_enableDevConsole);
    fields.Add("_simulateAdsImpressions", &DevelopmentBuildSettings::_simulateAdsImpressions);
}

void DevelopmentBuildSettings::ResetToDefault() {
    _enableDevConsole = true;
    _simulateAdsImpressions = false;
}

} // namespace ZorvTools
