#pragma once

#include "Framework/FrameRate/TargetFrameRateMode.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ZorvTools {

/// One mode of the screen.
struct ScreenResolution {
    int width = 0; ///< pixels
    int height = 0;
    uint32_t refreshRateNumerator = 0; ///< the refresh rate in Hz is numerator / denominator
    uint32_t refreshRateDenominator = 1;
};

/// Chooses and sets the frame rate from the modes the screen offers.
class TargetFrameRateUtils {
public:
    /// The modes of the screen as the platform reports them; none until it does.
    static const std::vector<ScreenResolution>& ScreenResolutions();
    static void SetScreenResolutions(std::vector<ScreenResolution> resolutions);

    /// The mode's refresh rate rounded to a whole number of Hz, halves to the even one; 0 without a denominator.
    static int GetRefreshRate(const ScreenResolution& resolution);
    /// The highest refresh rate of the screen; 60 when none is above 0.
    static int GetMaxSupportedFrameRate();
    /// The screen's refresh rate nearest to value among those less than value away, the lower one on a tie; 60
    /// when none is that near.
    static int GetNearestFrameRate(int value);
    /// Throws std::invalid_argument naming "mode" for a value outside the enumeration.
    static int GetTargetFrameRate(TargetFrameRateMode mode);

    /// Sets the engine's target frame rate, in frames per second.
    static void SetTargetFrameRate(int rate);
    static void SetTargetFrameRate(TargetFrameRateMode mode);
};

} // namespace ZorvTools
