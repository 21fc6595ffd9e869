/*
 * Drags an apple with a simulated finger while a DragRectArea limits where it can go. The first
 * two tests let the physics run: they hold the good against the rectangle, then let it go in two
 * different ways and wait for it to fall back to its resting height. The last one moves nothing
 * and asks the module directly for drag points, with and without offset curves. In each test the
 * module is given its rectangle with SetRect before any dragging or calculation.
 */
#include "Framework/DesignerReference.h"
#include "Input/Areas/DragRectArea.h"
#include "Input/Support/DragTable.h"
#include "Items/InputModules/DragWithinCurveOffsetModule.h"

namespace {

/// A rectangle standing across the table, facing the camera: x = 0, y from 0.5 to 2.5, z from -2 to 2.
class RectDragModulesTest : public DragTable {
protected:
    DragRectArea& MakeRect(Vector2 size = {2, 4}) {
        SceneObject& object = SceneObject::Create("Rect");
        object.GetTransform().SetPosition({0, 1.5f, 0});
        DragRectArea& rect = object.AddComponent<DragRectArea>();
        // The size's x is the height along world y and its y the width along z, so {2, 4} around
        // (0, 1.5, 0) gives the ranges above. The doubled braces are fmt's escape for literal JSON
        // braces.
        SetFields(rect, fmt::format(R"({{"_size": [{}, {}], "_planeDirection": [1, 0, 0]}})", size.x, size.y));
        return rect;
    }
};

TEST_F(RectDragModulesTest, AFingerDragsAGoodInsideTheRectangleAndTheReleasedGoodFalls) {
    manager->SetGrabAnchor(0);
    Item& apple = Spawn("Apple", {0, RestHeight, 0});
    DragWithinRectModule& drag = apple.Owner().AddComponent<DragWithinRectModule>();
    drag.SetRect(&MakeRect());
    StepSeconds(0.3);

    // The target z = 6 lies far past the edge at z = 2, so the good has to stop there while the
    // finger goes on.
    int id = DragFinger(PositionOf(apple), {0, 2, 6});
    StepSeconds(0.2);
    const Vector3 held = PositionOf(apple);
    EXPECT_NEAR(held.x, 0, 0.01f) << "on the rectangle's plane";
    EXPECT_NEAR(held.z, 2, 0.05f) << "stopped at its right edge";
    EXPECT_GT(held.y, 0.5f);
    EXPECT_LT(held.y, 2.5f);

    finger.Release(id);
    StepSeconds(1);
    EXPECT_FALSE(BodyOf(apple).IsKinematic());
    EXPECT_NEAR(PositionOf(apple).y, RestHeight, 0.05f);
}

TEST_F(RectDragModulesTest, ReleasingTheHandledGoodLetsItFallWhileTheFingerStaysDown) {
    Item& apple = Spawn("Apple", {0, RestHeight, 0});
    DragWithinRectModule& drag = apple.Owner().AddComponent<DragWithinRectModule>();
    drag.SetRect(&MakeRect());
    StepSeconds(0.3);
    int id = DragFinger(PositionOf(apple), {0, 2, 1});
    StepSeconds(0.2);
    ASSERT_TRUE(BodyOf(apple).IsKinematic());

    // The finger is still down here, so the fall can only come from this call.
    drag.ReleaseHandledItem();
    StepSeconds(1);
    EXPECT_FALSE(BodyOf(apple).IsKinematic());
    EXPECT_NEAR(PositionOf(apple).y, RestHeight, 0.05f);
    EXPECT_TRUE(finger.IsDown(id));
}

TEST_F(RectDragModulesTest, CurvesPushDragPointsAlongWorldXOnly) {
    const Curve lift = Curve::Constant(0, 1, 0.2f);
    struct Case {
        const char* what;
        Vector2 size;
        std::optional<Curve> offsetY, offsetZ;
        float shift;
    };
    // The curves are constant at 0.2, so the shift doesn't depend on where the touch lands: one
    // curve gives 0.2, two give 0.2 + 0.2 = 0.4.
    const Case cases[] = {
        {"no curves", {2, 4}, std::nullopt, std::nullopt, 0},
        {"height curve", {2, 4}, lift, std::nullopt, 0.2f},
        {"both curves", {2, 4}, lift, lift, 0.4f},
        {"a rectangle without height skips the height curve", {0, 4}, lift, lift, 0.2f},
    };
    Item& apple = Spawn("Apple", {0, RestHeight, 0});
    DragWithinCurveOffsetModule& drag = apple.Owner().AddComponent<DragWithinCurveOffsetModule>();
    // The touched point lies at the rectangle's middle height, so it also lies on the rectangle
    // that has no height.
    const Vector3 touch(ScreenOf({0, 1.5f, 0.5f}), 0);
    for (const Case& c : cases) {
        DragRectArea& rect = MakeRect(c.size);
        drag.SetRect(&rect);
        // One module serves all the cases, so the curves of the previous case have to go before
        // the plain point is taken.
        drag.SetOffsetY(std::nullopt);
        drag.SetOffsetZ(std::nullopt);
        const Vector3 plain = drag.CalculateDragPoint(touch);
        drag.SetOffsetY(c.offsetY);
        drag.SetOffsetZ(c.offsetZ);
        EXPECT_LT(Distance(drag.CalculateDragPoint(touch), plain + Vector3(c.shift, 0, 0)), 1e-4f) << c.what;
    }
}

} // namespace
