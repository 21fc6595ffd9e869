/*
 * Checks the arithmetic behind the safe area fit without a scene: FitSafeArea widens the safe
 * rectangle by the margins given back, within the screen, and AnchorsFor turns an area into
 * fractions of the canvas.
 */
#include "Framework/Components/SafeAreaFit.h"

#include <gtest/gtest.h>

namespace {

using ZorvTools::AnchorsFor;
using ZorvTools::FitSafeArea;

const Vector2 Screen(1080, 1920);

TEST(SafeAreaFitTest, GivesBackMarginsButNeverBeyondTheScreen) {
    struct Case {
        const char* what;
        Rect safe;
        Vector4 negate;
        Rect area;
    };
    // Margins run left, top, right, bottom; a Rect is x, y, width, height. In the last row the
    // left edge is 40 - 10 = 30, the bottom 60 - 40 = 20, the right 1040 + 30 = 1070 and the top
    // 1860 + 20 = 1880.
    const Case cases[] = {
        {"the whole screen is used unchanged", {0, 0, 1080, 1920}, {30, 30, 30, 30}, {0, 0, 1080, 1920}},
        {"a notch of 80 at the top, 30 given back", {0, 0, 1080, 1840}, {0, 30, 0, 0}, {0, 0, 1080, 1870}},
        {"more given back than there is", {40, 60, 1000, 1800}, {100, 500, 100, 100}, {0, 0, 1080, 1920}},
        {"each side on its own", {40, 60, 1000, 1800}, {10, 20, 30, 40}, {30, 20, 1040, 1860}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(FitSafeArea(row.safe, Screen, row.negate), row.area);
    }
}

TEST(SafeAreaFitTest, AnchorsAreTheAreaOverTheCanvas) {
    auto full = AnchorsFor({0, 0, 1080, 1920}, Screen);
    EXPECT_EQ(full.min, Vector2(0));
    EXPECT_EQ(full.max, Vector2(1));
    auto notched = AnchorsFor({0, 0, 1080, 1440}, Screen);
    EXPECT_EQ(notched.max, Vector2(1, 0.75f));
}

} // namespace
