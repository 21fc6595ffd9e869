/*
 * Turns a frame-rate mode into a number of frames per second and hands it to the current World.
 * The screen's modes are stored by SetScreenResolutions and read again on each query, so the
 * ClosedTo and MaxSupported modes depend on that list being filled first, while the LimitedTo
 * modes ignore it.
 */
#include "Framework/FrameRate/TargetFrameRateUtils.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/RunState.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Scene/World.h"

#include <cstdlib>
#include <fmt/format.h>
#include <optional>
#include <stdexcept>

REGISTER_ENUM(ZorvTools::TargetFrameRateMode, {"ClosedTo60Hz", 0}, {"ClosedTo90Hz", 1}, {"ClosedTo120Hz", 2},
              {"LimitedTo60Hz", 3}, {"LimitedTo90Hz", 4}, {"LimitedTo120Hz", 5}, {"MaxSupported", 6});

namespace ZorvTools {

namespace {

RunStatic<std::vector<ScreenResolution>>& Resolutions() {
    static RunStatic<std::vector<ScreenResolution>> resolutions;
    return resolutions;
}

constexpr int FallbackRate = 60;

} // namespace

const std::vector<ScreenResolution>& TargetFrameRateUtils::ScreenResolutions() {
    return *Resolutions();
}

void TargetFrameRateUtils::SetScreenResolutions(std::vector<ScreenResolution> resolutions) {
    *Resolutions() = std::move(resolutions);
}

int TargetFrameRateUtils::GetRefreshRate(const ScreenResolution& resolution) {
    // Dividing by 0 as a double would give infinity or NaN, which has no integer to round to.
    if (resolution.refreshRateDenominator == 0)
        return 0;
    // 60000 / 1001 is about 59.94 and gives 60.
    return RoundToInt(float(double(resolution.refreshRateNumerator) / resolution.refreshRateDenominator));
}

int TargetFrameRateUtils::GetMaxSupportedFrameRate() {
    int highest = 0;
    for (const ScreenResolution& resolution : ScreenResolutions())
        highest = std::max(highest, GetRefreshRate(resolution));
    return highest > 0 ? highest : FallbackRate;
}

int TargetFrameRateUtils::GetNearestFrameRate(int value) {
    std::optional<int> nearest;
    int nearestDistance = 0;
    for (const ScreenResolution& resolution : ScreenResolutions()) {
        int rate = GetRefreshRate(resolution);
        int distance = std::abs(rate - value);
        // For 60 this drops a rate of 120 (60 away) as well as 0, while 119 still counts; a value
        // of 0 or less drops every rate.
        if (distance >= value)
            continue;
        // With value 90, the rates 60 and 120 are both 30 away, and 60 wins in either order.
        if (!nearest || distance < nearestDistance || (distance == nearestDistance && rate < *nearest)) {
            nearest = rate;
            nearestDistance = distance;
        }
    }
    return nearest.value_or(FallbackRate);
}

int TargetFrameRateUtils::GetTargetFrameRate(TargetFrameRateMode mode) {
    switch (mode) {
    case TargetFrameRateMode::ClosedTo60Hz:
        return GetNearestFrameRate(60);
    case TargetFrameRateMode::ClosedTo90Hz:
        return GetNearestFrameRate(90);
    case TargetFrameRateMode::ClosedTo120Hz:
        return GetNearestFrameRate(120);
    case TargetFrameRateMode::LimitedTo60Hz:
        return 60;
    case TargetFrameRateMode::LimitedTo90Hz:
        return 90;
    case TargetFrameRateMode::LimitedTo120Hz:
        return 120;
    case TargetFrameRateMode::MaxSupported:
        return GetMaxSupportedFrameRate();
    }
    // Reached only by a number outside 0 to 6 cast to the enum, since every enumerator returns
    // above.
    throw std::invalid_argument(
        fmt::format("The frame-rate mode {} is not implemented. (Parameter 'mode')", int(mode)));
}

void TargetFrameRateUtils::SetTargetFrameRate(int rate) {
    World::Current().SetTargetFrameRate(rate);
}

void TargetFrameRateUtils::SetTargetFrameRate(TargetFrameRateMode mode) {
    // The mode is resolved once, so screen modes reported later do not change the rate already
    // set.
    SetTargetFrameRate(GetTargetFrameRate(mode));
}

} // namespace ZorvTools
