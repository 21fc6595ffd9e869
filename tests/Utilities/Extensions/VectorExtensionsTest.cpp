/*
 * Checks the vector and rectangle helpers, from single-component edits to projection, containment,
 * averages, random ranges and scaling. Results are compared exactly where the arithmetic is exact
 * and with Near where rounding may enter. Many cases sit on a boundary or on degenerate input such
 * as a zero normal, a segment of no length or a polygon without vertices. Only the random test
 * touches shared state, and it seeds the generator first.
 */
#include "Utilities/Extensions/VectorExtensions.h"
#include "Utilities/Extensions/RectExtensions.h"

#include "Engine/Math/MathAssertions.h"
#include "Engine/Math/Random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quib::Extensions;

TEST(VectorExtensionsTest, ComponentEditsLeaveTheOtherComponents) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(Translate(v, Vector2(1, 1)), Vector3(2, 3, 3));
    // A 2D vector has no z to add to, so the third step becomes the z of the result.
    EXPECT_EQ(Translate(Vector2(1, 2), 1, 1, 9), Vector3(2, 3, 9));
    EXPECT_EQ(TranslateZ(v, 2), Vector3(1, 2, 5));
    EXPECT_EQ(SetY(v, 0), Vector3(1, 0, 3));
    EXPECT_EQ(FlipX(Vector2(1, 2)), Vector2(-1, 2));
    EXPECT_EQ(AddZ(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Clamp(Vector3(5, -3, 0.5f), 0, 1), Vector3(1, 0, 0.5f));
    EXPECT_EQ(Volume(Vector3(2, 3, 4)), 24.0f);
    EXPECT_EQ(Area(Vector2(2, 3)), 6.0f);
    EXPECT_EQ(Divide(Vector2(4, 9), Vector2(2, 3)), Vector2(2, 3));
}

TEST(VectorExtensionsTest, ProjectionIsZeroOnlyOnAZeroNormal) {
    // The normal need not have unit length: the dot product 6 over the squared length 4, times (2,
    // 0), gives (3, 0).
    EXPECT_TRUE(Near(Project(Vector2(3, 4), Vector2(2, 0)), Vector2(3, 0)));
    EXPECT_EQ(Project(Vector2(3, 4), Vector2(0, 0)), Vector2(0, 0));
    // Far shorter than the engine's smallest direction, still a direction here.
    EXPECT_TRUE(Near(Project(Vector2(3, 4), Vector2(0, 1e-7f)), Vector2(0, 4)));
}

TEST(VectorExtensionsTest, ClosestPointStaysOnTheSegment) {
    struct Case {
        Vector3 point, a, b, expected;
    };
    // The position along the segment is limited to its ends: x = 5 lies past b and gives b, x = -1
    // gives a. In the last case a equals b, and that point comes back without a division by the
    // zero length.
    for (const Case& c :
         {Case{{5, 5, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}}, Case{{-1, 1, 0}, {0, 0, 0}, {2, 0, 0}, {0, 0, 0}},
          Case{{1, 3, 0}, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}}, Case{{4, 4, 4}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}})
        EXPECT_TRUE(Near(ClosestPointOnLine(c.point, c.a, c.b), c.expected)) << Show(c.point);
}

TEST(VectorExtensionsTest, RectangleTestsIncludeTheBorderAndTurnWithTheCorners) {
    const Rect rect{0, 0, 2, 1};
    EXPECT_TRUE(IsInsideRectangle(Vector2(0, 0), rect));
    EXPECT_TRUE(IsInsideRectangle(Vector2(2, 1), rect));
    EXPECT_TRUE(IsInsideRectangle(Vector2(1, 0.5f), rect));
    EXPECT_FALSE(IsInsideRectangle(Vector2(2.01f, 0.5f), rect));

    // A square turned by 45 degrees around the origin.
    const std::vector<Vector2> diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // The diamond holds points with |x| + |y| up to 1: here the sum is 0.8, below it is 1.6. The
    // second point still lies in the diamond's bounding box, so a test against the box alone would
    // accept it.
    EXPECT_TRUE(IsInsideRectangle(Vector2(0.4f, 0.4f), diamond));
    EXPECT_FALSE(IsInsideRectangle(Vector2(0.8f, 0.8f), diamond));
    EXPECT_TRUE(IsInsideRectangle(Vector2(0, 1), diamond));
    const std::vector<Vector2> three{{0, 0}, {1, 0}, {1, 1}};
    // The corner form needs four corners, and fewer raise an exception instead of giving an
    // answer.
    EXPECT_THROW(IsInsideRectangle(Vector2(0, 0), three), std::out_of_range);
}

TEST(VectorExtensionsTest, PolygonHoldsItsEdgesButNotTheirLinesBeyondThem) {
    const std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const std::vector<Vector3> triangle{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
    struct Case {
        const std::vector<Vector3>* poly;
        Vector3 point;
        bool inside;
    };
    for (const Case& c : {
             // The z of 7 plays no part: containment is judged in the xy plane.
             Case{&square, {0.5f, 0.5f, 7}, true}, Case{&square, {0.5f, 0, 0}, true}, // on an edge
             Case{&square, {1, 1, 0}, true}, // a corner
             Case{&square, {2, 0, 0}, false}, // on the bottom edge's line, beyond it
             Case{&square, {-1, 1, 0}, false}, // on the top edge's line, beyond it
             Case{&square, {2, 0.5f, 0}, false}, Case{&triangle, {1, 1, 0}, true}, Case{&triangle, {3, 3, 0}, false},
             Case{&triangle, {-2, 6, 0}, false}, // on the hypotenuse's line
             Case{&triangle, {2, 2, 0}, true}, // on the hypotenuse
         })
        EXPECT_EQ(IsInPolygon(c.point, *c.poly), c.inside) << Show(c.point);

    // Wound the other way round, the polygon holds the same points.
    const std::vector<Vector3> reversed{square.rbegin(), square.rend()};
    // Reversing the order flips the sign of each edge's cross product, so the test must not expect
    // one fixed sign.
    EXPECT_TRUE(IsInPolygon({0.5f, 0.5f, 0}, reversed));
    EXPECT_FALSE(IsInPolygon({2, 0, 0}, reversed));
    // A flat polygon holds only its own segment.
    const std::vector<Vector3> segment{{0, 0, 0}, {1, 0, 0}};
    EXPECT_TRUE(IsInPolygon({0.5f, 0, 0}, segment));
    EXPECT_FALSE(IsInPolygon({3, 0, 0}, segment));
    // With no vertices the point counts as inside, so a caller for whom an empty polygon means
    // nothing has to check for it first.
    EXPECT_TRUE(IsInPolygon({9, 9, 0}, std::vector<Vector3>{}));
}

TEST(VectorExtensionsTest, AverageOfNothingIsZero) {
    // The count of zero must not become a divisor.
    EXPECT_EQ(Average(std::vector<Vector3>{}), Vector3(0));
    EXPECT_EQ(Average(std::vector<Vector2>{{1, 2}, {3, 6}}), Vector2(2, 4));
}

TEST(VectorExtensionsTest, RandomBetweenReadsAVectorAsARange) {
    ::Random::Seed(2);
    for (int i = 0; i < 50; ++i) {
        const float f = RandomBetween(Vector2(2.0f, 3.0f));
        EXPECT_TRUE(f >= 2.0f && f <= 3.0f);
        // The upper end is left out unless asked for, so the range 4 to 5 can only give 4 here.
        EXPECT_EQ(RandomBetween(Vector2Int(4, 5)), 4);
        const int inclusive = RandomBetween(Vector2Int(4, 5), true);
        EXPECT_TRUE(inclusive == 4 || inclusive == 5);
    }
}

TEST(VectorExtensionsTest, RectanglesScaleAboutAPivotOrTheirCentre) {
    // The centre (4, 3) stays in place while the size becomes 8 x 4, so the corner moves to (4 -
    // 4, 3 - 2) = (0, 1). On the next line the pivot is the corner itself, which therefore does
    // not move.
    EXPECT_EQ(ScaleSizeBy(Rect{2, 2, 4, 2}, 2), (Rect{0, 1, 8, 4}));
    EXPECT_EQ(ScaleSizeBy(Rect{2, 2, 4, 2}, 0.5f, Vector2(2, 2)), (Rect{2, 2, 2, 1}));
}
