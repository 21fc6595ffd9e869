#pragma once

#include <string_view>

namespace ZorvTools {

/// Decides whether an interstitial may be shown at all; the game supplies it.
class IAdsHelperInterstitialFilter {
public:
    virtual ~IAdsHelperInterstitialFilter() = default;

    /// placement is one of VexoKitAdsPlacement's interstitial names.
    virtual bool IsInterstitialAllowed(std::string_view placement) const = 0;
};

} // namespace ZorvTools
