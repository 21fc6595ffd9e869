/*
 * Tests the axis-aligned box type: growing it to take in points and other boxes, containment,
 * closest point and overlap. Inputs are small enough to check by hand, and the table-driven tests
 * print the failing point or centre. Faces count as part of the box throughout.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Bounds.h"
#include "MathAssertions.h"

namespace {

TEST(Bounds, EncapsulateGrowsJustEnough) {
    // Starts as a box of no size at (1, 1, 1). The first point pulls y down to -1, the second
    // pushes z up to 5, and the third is already inside and must change nothing.
    Bounds bounds{Vector3(1.0f, 1.0f, 1.0f), Vec3::Zero};
    for (const Vector3& point : {Vector3(3.0f, -1.0f, 1.0f), Vector3(2.0f, 0.0f, 5.0f), Vector3(2.0f, 0.0f, 2.0f)})
        bounds.Encapsulate(point);
    EXPECT_TRUE(Near(bounds.Min(), Vector3(1.0f, -1.0f, 1.0f)));
    EXPECT_TRUE(Near(bounds.Max(), Vector3(3.0f, 1.0f, 5.0f)));
    EXPECT_TRUE(Near(bounds.Size(), Vector3(2.0f, 2.0f, 4.0f)));

    // The x corners are given in swapped order, and the result must still reach x = -1.
    bounds.Encapsulate(Bounds::FromMinMax(Vector3(0.0f, 0.0f, 0.0f), Vector3(-1.0f, 0.5f, 2.0f)));
    EXPECT_TRUE(Near(bounds.Min(), Vector3(-1.0f, -1.0f, 0.0f)));
    EXPECT_TRUE(Near(bounds.Max(), Vector3(3.0f, 1.0f, 5.0f)));
}

// For a point inside or on a face, closest is the point itself.
struct PointCase {
    Vector3 point;
    bool inside;
    Vector3 closest;
};

TEST(Bounds, ContainsItsFacesAndClosestPointClampsOntoThem) {
    const Bounds box = Bounds::FromMinMax(Vector3(-1.0f, 0.0f, 2.0f), Vector3(1.0f, 4.0f, 6.0f));
    const std::vector<PointCase> cases = {
        {{0.0f, 2.0f, 4.0f}, true, {0.0f, 2.0f, 4.0f}},      {{1.0f, 4.0f, 6.0f}, true, {1.0f, 4.0f, 6.0f}},
        {{-1.0f, 0.0f, 2.0f}, true, {-1.0f, 0.0f, 2.0f}},    {{5.0f, 2.0f, 4.0f}, false, {1.0f, 2.0f, 4.0f}},
        {{-3.0f, -3.0f, 10.0f}, false, {-1.0f, 0.0f, 6.0f}},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(box.Contains(c.point), c.inside) << Show(c.point);
        EXPECT_TRUE(Near(box.ClosestPoint(c.point), c.closest)) << Show(c.point);
        // The expected value comes from the table's closest point. For (-3, -3, 10) that is (-1,
        // 0, 6), so the squared distance is 4 + 9 + 16 = 29.
        EXPECT_FLOAT_EQ(box.SqrDistance(c.point), SqrMagnitude(c.point - c.closest));
    }
}

struct IntersectCase {
    Bounds other;
    bool meets;
};

TEST(Bounds, IntersectsCountsTouchingFaces) {
    // The second value is the half size, so this box runs from -1 to 1 on each axis. An equal box
    // centred at x = 2 starts exactly at 1 and touches, while one at 2.001 leaves a gap.
    const Bounds box{Vec3::Zero, Vec3::One};
    const std::vector<IntersectCase> cases = {
        {{Vector3(1.5f, 0.0f, 0.0f), Vec3::One}, true},
        {{Vector3(2.0f, 0.0f, 0.0f), Vec3::One}, true},
        {{Vector3(2.001f, 0.0f, 0.0f), Vec3::One}, false},
        {{Vector3(0.0f, -5.0f, 0.0f), Vector3(0.5f, 10.0f, 0.5f)}, true},
        {{Vector3(0.0f, 0.0f, -3.0f), Vector3(0.1f)}, false},
        {{Vec3::Zero, Vector3(0.1f)}, true},
    };
    for (const IntersectCase& c : cases) {
        EXPECT_EQ(box.Intersects(c.other), c.meets) << Show(c.other.center);
        // Overlap must not depend on which box is asked.
        EXPECT_EQ(c.other.Intersects(box), c.meets);
    }
}

} // namespace
