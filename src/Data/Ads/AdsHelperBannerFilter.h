#pragma once

#include "Framework/Ads/IAdsHelperBannerFilter.h"

/// The banner from the level of the rate-app prompt on, unless the developer console has switched every advert off.
class AdsHelperBannerFilter : public ZorvTools::IAdsHelperBannerFilter {
public:
    bool IsBannerAllowed() const override;
};
