#pragma once

#include "Framework/Ads/IAdsHelperInterstitialFilter.h"

/// Lets interstitials through from the settings' first interstitial level on, unless the developer console has
/// switched every advert off; the placement does not matter.
class AdsHelperInterstitialFilter : public ZorvTools::IAdsHelperInterstitialFilter {
public:
    bool IsInterstitialAllowed(std::string_view placement) const override;
};
