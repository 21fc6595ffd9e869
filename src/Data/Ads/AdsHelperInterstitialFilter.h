#pragma once

#include "Framework/Ads/IAdsHelperInterstitialFilter.h"

/// Interstitials from the designer's level on, unless the developer console has switched every advert off.
class AdsHelperInterstitialFilter : public ZorvTools::IAdsHelperInterstitialFilter {
public:
    /// The placement does not matter.
    bool IsInterstitialAllowed(std::string_view placement) const override;
};
