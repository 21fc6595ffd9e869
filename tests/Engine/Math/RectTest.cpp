/*
 * Checks which points a rectangle contains and when two rectangles overlap. Both questions depend
 * on the lower and upper corners, so rectangles with negative sizes must act like the same area
 * written the usual way.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Rect.h"
#include "MathAssertions.h"

namespace {

struct ContainsCase {
    Vector2 point;
    bool inside;
};

// Leaving out the upper edges means that rectangles laid side by side never both contain a point
// on their shared edge. The second rectangle starts at (40, 60) and has size (-30, -40), so it
// covers the same 10..40 by 20..60 as the others.
TEST(Rect, ContainsItsLowerEdgesButNotItsUpperOnes) {
    const std::vector<Rect> sameArea = {
        {10.0f, 20.0f, 30.0f, 40.0f}, {40.0f, 60.0f, -30.0f, -40.0f}, Rect::FromMinMax({10.0f, 20.0f}, {40.0f, 60.0f})};
    const std::vector<ContainsCase> cases = {
        {{10.0f, 20.0f}, true},  {{25.0f, 40.0f}, true},   {{39.999f, 59.999f}, true}, {{40.0f, 40.0f}, false},
        {{25.0f, 60.0f}, false}, {{9.999f, 40.0f}, false}, {{25.0f, 19.999f}, false},
    };
    for (const Rect& rect : sameArea) {
        EXPECT_TRUE(Near(rect.Min(), Vector2(10.0f, 20.0f)));
        EXPECT_TRUE(Near(rect.Max(), Vector2(40.0f, 60.0f)));
        EXPECT_TRUE(Near(rect.Center(), Vector2(25.0f, 40.0f)));
        for (const ContainsCase& c : cases)
            EXPECT_EQ(rect.Contains(c.point), c.inside) << Show(c.point) << " in " << Show(rect.Position());
    }
    // With no size, x would have to be at least 5 and below 5 at once, so not even its own corner
    // is inside.
    EXPECT_FALSE((Rect{5.0f, 5.0f, 0.0f, 0.0f}).Contains({5.0f, 5.0f}));
}

struct OverlapCase {
    Rect other;
    bool overlaps;
};

// The case at (12, 12) with size -4 covers 8..12 and so shares the square 8..10 with the
// rectangle. The one starting at x = 10 only touches its edge.
TEST(Rect, OverlapsNeedsSharedAreaNotATouch) {
    const Rect rect{0.0f, 0.0f, 10.0f, 10.0f};
    const std::vector<OverlapCase> cases = {
        {{5.0f, 5.0f, 10.0f, 10.0f}, true},   {{2.0f, 2.0f, 1.0f, 1.0f}, true},    {{-5.0f, -5.0f, 20.0f, 20.0f}, true},
        {{10.0f, 0.0f, 5.0f, 5.0f}, false},   {{0.0f, -5.0f, 5.0f, 5.0f}, false},  {{20.0f, 20.0f, 1.0f, 1.0f}, false},
        {{12.0f, 12.0f, -4.0f, -4.0f}, true}, {{10.0f, 10.0f, 0.0f, 0.0f}, false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(rect.Overlaps(c.other), c.overlaps) << Show(c.other.Position()) << " " << Show(c.other.Size());
        // The answer must not depend on which rectangle is asked.
        EXPECT_EQ(c.other.Overlaps(rect), c.overlaps);
    }
}

} // namespace
