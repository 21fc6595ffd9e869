#pragma once

#include "Host/ApplicationHost/IAppHost.h"

namespace ZorvTools::ZorvVibrations {

/// Puts the phone's vibrations among the application host's services: configuring registers the Android service
/// as the one vibrations service, running starts it.
class ZorvVibrationsModule : public Pallix::IAppHostModule {
public:
    /// Both steps are in the common service modules' layer and named "ZorvVibrations".
    void AttachToAppHostBuilder(Pallix::IAppHostBuilder& builder) override;
};

} // namespace ZorvTools::ZorvVibrations

namespace ZorvTools::ZorvVibrations::ZorvVibrationsModuleExtensions {

/// Adds a new vibrations module to the builder; gives the builder, for chaining.
Pallix::IAppHostBuilder& AddZorvVibrations(Pallix::IAppHostBuilder& builder);

} // namespace ZorvTools::ZorvVibrations::ZorvVibrationsModuleExtensions
