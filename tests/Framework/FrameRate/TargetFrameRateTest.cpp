/*
 * Checks how a screen's refresh rates, given as fractions, become whole numbers and how a mode
 * turns them into one target rate. Tests hand a list to SetScreenResolutions, then ask for a rate
 * or apply one to the fixture's world. That list stays in place until replaced, so it has to be
 * set before a mode is resolved.
 */
#include "Framework/FrameRate/TargetFrameRateUtils.h"

#include "Support/TestWorld.h"

namespace {

using ZorvTools::ScreenResolution;
using ZorvTools::TargetFrameRateMode;
using ZorvTools::TargetFrameRateUtils;

// Builds a screen mode whose size is fixed, as only the rate, numerator over denominator, matters
// to these tests.
ScreenResolution At(uint32_t numerator, uint32_t denominator = 1) {
    return {1080, 1920, numerator, denominator};
}

class TargetFrameRateTest : public TestWorld {};

TEST_F(TargetFrameRateTest, RefreshRatesRoundHalvesToTheEvenNeighbour) {
    EXPECT_EQ(TargetFrameRateUtils::GetRefreshRate(At(60000, 1001)), 60);
    EXPECT_EQ(TargetFrameRateUtils::GetRefreshRate(At(121, 2)), 60);
    EXPECT_EQ(TargetFrameRateUtils::GetRefreshRate(At(123, 2)), 62);
    EXPECT_EQ(TargetFrameRateUtils::GetRefreshRate(At(120000, 1001)), 120);
    EXPECT_EQ(TargetFrameRateUtils::GetRefreshRate(At(60, 0)), 0);
}

TEST_F(TargetFrameRateTest, EachModePicksFromTheScreensRates) {
    struct Case {
        const char* what;
        TargetFrameRateMode mode;
        std::vector<ScreenResolution> screen;
        int rate;
    };
    // The nearest-rate modes accept a rate only if its distance is smaller than the mode's own
    // figure. For 120, a 60 Hz screen is 60 away and counts; for 60, a 120 Hz screen is also 60
    // away and doesn't. With nothing accepted the answer is 60, even for the 120 mode. The limited
    // modes return their figure whatever the screen offers.
    const Case cases[] = {
        {"a tie goes to the lower rate", TargetFrameRateMode::ClosedTo90Hz, {At(120), At(60)}, 60},
        {"nearest", TargetFrameRateMode::ClosedTo90Hz, {At(60), At(90000, 1001), At(120)}, 90},
        {"a far rate still counts when under the figure away", TargetFrameRateMode::ClosedTo120Hz, {At(60)}, 60},
        {"a rate as far as the figure does not", TargetFrameRateMode::ClosedTo60Hz, {At(120)}, 60},
        {"none too far", TargetFrameRateMode::ClosedTo60Hz, {At(144)}, 60},
        {"no modes", TargetFrameRateMode::ClosedTo120Hz, {}, 60},
        {"nearest to 60", TargetFrameRateMode::ClosedTo60Hz, {At(75), At(60000, 1001)}, 60},
        {"limited", TargetFrameRateMode::LimitedTo90Hz, {At(60)}, 90},
        {"limited", TargetFrameRateMode::LimitedTo120Hz, {}, 120},
        {"limited", TargetFrameRateMode::LimitedTo60Hz, {At(144)}, 60},
        {"highest", TargetFrameRateMode::MaxSupported, {At(60), At(144), At(90)}, 144},
        {"highest without modes", TargetFrameRateMode::MaxSupported, {}, 60},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        TargetFrameRateUtils::SetScreenResolutions(row.screen);
        EXPECT_EQ(TargetFrameRateUtils::GetTargetFrameRate(row.mode), row.rate);
    }
}

TEST_F(TargetFrameRateTest, SettingAModeSetsTheWorldsTargetAndAnUnknownModeFails) {
    TargetFrameRateUtils::SetScreenResolutions({At(60), At(120)});
    TargetFrameRateUtils::SetTargetFrameRate(TargetFrameRateMode::MaxSupported);
    EXPECT_EQ(world.TargetFrameRate(), 120);
    // A plain number is applied as it stands, although 30 is not among the screen's rates.
    TargetFrameRateUtils::SetTargetFrameRate(30);
    EXPECT_EQ(world.TargetFrameRate(), 30);
    // A value outside the known modes must throw rather than fall back to some rate.
    EXPECT_THROW(TargetFrameRateUtils::GetTargetFrameRate(TargetFrameRateMode(7)), std::invalid_argument);
}

} // namespace
