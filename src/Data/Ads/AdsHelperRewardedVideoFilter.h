#pragma once

#include "Framework/Ads/IAdsHelperRewardedVideoFilter.h"

/// Lets every rewarded advert through unless the developer console has switched every advert off.
class AdsHelperRewardedVideoFilter : public ZorvTools::IAdsHelperRewardedVideoFilter {
public:
    bool IsRewardedVideoAllowed(std::string_view placement) const override;
};
