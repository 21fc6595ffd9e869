#pragma once

#include "Framework/Ads/IAdsHelperBannerFilter.h"

/// Lets the banner through from the level at which the rate-app prompt starts, unless the developer console has
/// switched every advert off. The settings have no banner level of their own.
class AdsHelperBannerFilter : public ZorvTools::IAdsHelperBannerFilter {
public:
    bool IsBannerAllowed() const override;
};
