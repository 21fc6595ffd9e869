/*
 * Checks how a rectangle's anchors, pivot, size delta and anchored position turn into corners, and
 * how they hold when the parent is resized, changed or cloned from. A size is the parent's span
 * between the anchors plus the size delta, so children are measured again whenever the rectangle
 * above them changes. Most cases hang a child under a 1000 x 600 parent whose bottom-left corner
 * is at the world's origin, so world corners can be read as places in the parent.
 */
#include "Engine/Ui/UiRect.h"
#include "Engine/Ui/Canvas.h"
#include "Support/TestWorld.h"

namespace {

class UiRectTest : public TestWorld {
protected:
    /// A 1000 x 600 parent with its pivot at the bottom-left corner, at the world's origin.
    UiRect& Parent() {
        UiRect& parent = UiRect::Create("Parent");
        parent.SetPivot({0, 0});
        parent.SetSizeDelta({1000, 600});
        return parent;
    }
};

// One row of inputs and the corners they must give. For the stretched row with insets, the width
// is 1000 - 40 = 960 and the height 600 - 20 = 580; the pivot sits at (500, 300), so the
// bottom-left corner is at (500 - 480, 300 - 290) = (20, 10).
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Vector4 expected; ///< x, y, width, height of the corners in the parent's space
};

class AnchorTest : public UiRectTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, AnchorsPivotAndSizeGiveTheCorners) {
    const AnchorCase& row = GetParam();
    UiRect& parent = Parent();
    UiRect& child = UiRect::Create("Child", &parent);
    child.SetAnchors(row.anchorMin, row.anchorMax);
    child.SetPivot(row.pivot);
    child.SetSizeDelta(row.sizeDelta);
    child.SetAnchoredPosition(row.anchored);

    // Corner 0 is the bottom left and corner 2 the top right, so their difference is the size.
    std::array<Vector3, 4> corners = child.WorldCorners();
    EXPECT_NEAR(corners[0].x, row.expected.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, row.expected.y, 1e-3f);
    EXPECT_NEAR(corners[2].x - corners[0].x, row.expected.z, 1e-3f);
    EXPECT_NEAR(corners[2].y - corners[0].y, row.expected.w, 1e-3f);
    EXPECT_NEAR(child.AnchoredPosition().x, row.anchored.x, 1e-3f);
}

// The last argument names the cases. GoogleTest wants these names unique and without spaces or
// punctuation, which a new row has to respect.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTest,
    ::testing::Values(
        AnchorCase{"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {400, 250, 200, 100}},
        AnchorCase{"TopRightCornerByItsPivot", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -20}, {790, 480, 200, 100}},
        AnchorCase{"StretchedWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10, 960, 580}},
        AnchorCase{"StretchedAcrossPinnedToTheTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, -5}, {0, 515, 1000, 80}},
        AnchorCase{"MovedByAnchoredPosition", {0, 0}, {0, 0}, {0, 0}, {50, 50}, {30, 40}, {30, 40, 50, 50}}),
    [](const ::testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

TEST_F(UiRectTest, StretchedChildrenFollowTheParentAndRaiseSizeChanged) {
    UiRect& parent = Parent();
    UiRect& child = UiRect::Create("Child", &parent);
    child.SetAnchors({0, 0}, {1, 0});
    child.SetPivot({0.5f, 0});
    child.SetSizeDelta({-100, 50});
    child.SetAnchoredPosition({0, 10});
    UiRect& grandchild = UiRect::Create("Grandchild", &child);
    grandchild.SetAnchors({1, 0.5f}, {1, 0.5f});
    grandchild.SetAnchoredPosition({-20, 0});
    std::vector<Vector2> sizes;
    // Added after the child is set up, so the list holds just the changes that the parent causes.
    child.SizeChanged.Add(&child, [&](UiRect& rect) { sizes.push_back(rect.Size()); });

    parent.SetSizeDelta({600, 600});
    // The width is 600 - 100 = 500, centred in the parent from x 50 to 550. The height has both
    // anchors at the bottom and so stays at 50.
    EXPECT_EQ(child.Size(), Vector2(500, 50));
    EXPECT_EQ(sizes, std::vector<Vector2>{Vector2(500, 50)});
    EXPECT_EQ(child.AnchoredPosition(), Vector2(0, 10)) << "the anchored position is kept";
    EXPECT_NEAR(grandchild.WorldCorners()[2].x, 550 - 20 + 50, 1e-3f) << "the grandchild rides the right edge";
    parent.SetPivot({0.5f, 0.5f});
    EXPECT_EQ(sizes.size(), 1u) << "moving the pivot changes no size";
    // The parent keeps its position and now extends 300 to either side of it, so the child's left
    // edge is at -300 + 50.
    EXPECT_NEAR(child.WorldCorners()[0].x, -250, 1e-3f);

    // Moved under another parent, the child measures itself against it, keeping its place in the world.
    UiRect& other = UiRect::Create("Other");
    other.SetSizeDelta({300, 300});
    Vector3 before = child.Position();
    child.SetParent(&other);
    // Against the new parent the width is 300 - 100 = 200. Keeping the world position means that
    // the anchored position has to give.
    EXPECT_EQ(child.Size(), Vector2(200, 50));
    EXPECT_EQ(child.Position(), before);
    EXPECT_EQ(sizes.back(), Vector2(200, 50));
}

TEST_F(UiRectTest, PlainTransformGivesWayToARectangleKeepingItsPose) {
    SceneObject& object = SceneObject::Create("Panel");
    object.GetTransform().SetLocalPosition({5, 6, 7});
    UiRect& rect = UiRect::Ensure(object);
    // A second call has to find the rectangle already there; making another would leave earlier
    // references to the first one behind.
    EXPECT_EQ(&UiRect::Ensure(object), &rect);
    EXPECT_EQ(rect.LocalPosition(), Vector3(5, 6, 7));
    EXPECT_EQ(rect.AnchoredPositionAndDepth(), Vector3(5, 6, 7)) << "without a rectangle above, anchored is local";
    EXPECT_EQ(rect.Size(), Vector2(100, 100));
}

TEST_F(UiRectTest, ClonedRectanglesKeepTheirShape) {
    UiRect& parent = Parent();
    UiRect& child = UiRect::Create("Child", &parent);
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({-10, -10});
    // The copy goes under the same parent because a stretched size has no meaning without one:
    // 1000 - 10 and 600 - 10.
    SceneObject& copy = Clone(child.Owner(), {&parent});
    auto& rect = dynamic_cast<UiRect&>(copy.GetTransform());
    EXPECT_EQ(rect.Size(), Vector2(990, 590));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1, 1));
}

} // namespace

// Offsets are the distances of the bottom-left and top-right corners from their anchors, so a
// maximum of (-300, -40) puts the far corner at (700, 560). Both are read after both are set,
// since setting one must leave the other edge in place. The pivot is off centre so that a mistake
// in weighing size against position would show.
TEST_F(UiRectTest, OffsetsInsetAStretchedChildFromTheParentsEdges) {
    UiRect& parent = Parent();
    UiRect& child = UiRect::Create("Child", &parent);
    child.SetAnchors({0, 0}, {1, 1});
    child.SetPivot({0.25f, 0.5f});
    child.SetSizeDelta({0, 0});

    child.SetOffsetMin({100, 20});
    child.SetOffsetMax({-300, -40});

    EXPECT_NEAR(child.OffsetMin().x, 100, 1e-3f);
    EXPECT_NEAR(child.OffsetMax().x, -300, 1e-3f);
    std::array<Vector3, 4> corners = child.WorldCorners();
    EXPECT_NEAR(corners[0].x, 100, 1e-3f);
    EXPECT_NEAR(corners[0].y, 20, 1e-3f);
    EXPECT_NEAR(corners[2].x, 700, 1e-3f);
    EXPECT_NEAR(corners[2].y, 560, 1e-3f);
}
