/*
 * Builds the start options with both automatic banner settings off and passes them to the current
 * services.
 */
#include "Framework/Ads/VexoKitApp.h"

PublisherStartOptions VexoKitApp::StartOptions() {
    return {.autoBanner = false, .autoBannerTimeouts = false, .drawOrder = CanvasSortingOrder};
}

void VexoKitApp::Init() {
    PublisherSdk::Current().Initialise(StartOptions());
}
