#pragma once

#include "Framework/Ads/IAdsHelperRewardedVideoFilter.h"

/// Rewarded adverts whenever the developer console has not switched every advert off.
class AdsHelperRewardedVideoFilter : public ZorvTools::IAdsHelperRewardedVideoFilter {
public:
    /// The placement does not matter.
    bool IsRewardedVideoAllowed(std::string_view placement) const override;
};
