#pragma once

#include <string_view>

namespace ZorvTools {

/// Decides whether a rewarded advert may be shown at all; the game supplies it.
class IAdsHelperRewardedVideoFilter {
public:
    virtual ~IAdsHelperRewardedVideoFilter() = default;

    /// placement is one of VexoKitAdsPlacement's rewarded names.
    virtual bool IsRewardedVideoAllowed(std::string_view placement) const = 0;
};

} // namespace ZorvTools
