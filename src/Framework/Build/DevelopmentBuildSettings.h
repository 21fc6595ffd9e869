/*
 * Holds two independent switches that callers read and set directly; setting one has no further
 * effect here. A new object starts with the same values that ResetToDefault restores, and Describe
 * lists both fields by name.
 */
#pragma once

#include "Engine/Core/Fields.h"

namespace ZorvTools {

/// Switches for development builds.
class DevelopmentBuildSettings {
public:
    static void Describe(Fields<DevelopmentBuildSettings>& fields);

    bool IsDevConsoleEnabled() const { return _enableDevConsole; }
    void SetIsDevConsoleEnabled(bool enabled) { _enableDevConsole = enabled; }
    bool IsAdsSimulationEnabled() const { return _simulateAdsImpressions; }
    void SetIsAdsSimulationEnabled(bool enabled) { _simulateAdsImpressions = enabled; }
    /// The console on, simulated adverts off.
    void ResetToDefault();

private:
    bool _enableDevConsole = true;
    bool _simulateAdsImpressions = false;
};

} // namespace ZorvTools
