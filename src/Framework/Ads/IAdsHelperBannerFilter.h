#pragma once

namespace ZorvTools {

/// Decides whether the banner may be shown; the game supplies it.
class IAdsHelperBannerFilter {
public:
    virtual ~IAdsHelperBannerFilter() = default;

    virtual bool IsBannerAllowed() const = 0;
};

} // namespace ZorvTools
