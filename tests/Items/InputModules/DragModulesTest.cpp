#include "Items/InputModules/AutoAnchoredDragModule.h"
#include "Items/InputModules/DragUiModule.h"
#include "Items/InputModules/DragWithinRoomModule.h"
#include "Items/Support/PlayTable.h"
#include "Utilities/Extensions/VectorExtensions.h"

namespace {

class DragModulesTest : public PlayTable {
protected:
    /// Where the camera's ray through a screen point meets the stand-in's drag plane.
    Vector3 OnPlane(Vector2 screenPoint) {
        // The distance along the ray is the height above the plane divided by how fast the ray
        // approaches it. From 10 above, a ray straight down has a dot product of -1 with the
        // normal, so the distance is -10 / -1 = 10. A ray parallel to the plane would divide by
        // zero, so callers must pass points whose rays meet it.
        Ray ray = camera->ScreenRay(screenPoint);
        float distance = -input->plane.GetDistanceToPoint(ray.Origin()) / Dot(ray.Direction(), input->plane.normal);
        return ray.GetPoint(distance);
    }
};

TEST_F(DragModulesTest, AFingerDragsAGoodOnTheDragPlaneAndTheGoodFallsWhenReleased) {
    Item& apple = Spawn("Apple", {0, 0.25f, 0});
    SimpleDragModule& drag = apple.Owner().AddComponent<SimpleDragModule>();
    Vector3 end(0, 0.25f, 4);
    StepSeconds(0.3);

    // The final false keeps the finger down after the last step, so the good is still held for the
    // checks below.
    DragFinger(apple.GetTransform().Position(), end, 20, false);
    ASSERT_EQ(input->grabs.size(), 1u);
    EXPECT_FALSE(input->grabs[0].muteFeedback);
    EXPECT_NEAR(input->grabs[0].grabPoint.y, 0.5f, 0.01f) << "the ray hit the good's top";
    EXPECT_NEAR(input->grabs[0].position.y, 0.5f, 1e-4f);
    EXPECT_TRUE(apple.IsDragging());
    // The good trails the finger, so it gets time to catch up before its position is compared. It
    // should hang above the point on the plane by the default grab anchor.
    StepSeconds(0.2);
    Vector3 held = apple.GetTransform().Position();
    Vector3 wanted = OnPlane(ScreenOf(end)) + Vector3(0, TestDragInput::DefaultGrabAnchor, 0);
    EXPECT_LT(Distance(held, wanted), 0.05f);

    finger.Release(1);
    StepSeconds(1);
    EXPECT_EQ(input->frees, 1);
    EXPECT_FALSE(apple.IsDragging());
    EXPECT_NEAR(apple.GetTransform().Position().y, 0.25f, 0.05f) << "back on the floor";
    EXPECT_NEAR(apple.GetTransform().Position().z, wanted.z, 0.3f);
    // Releasing ends the drag but leaves the module on the good, ready for the next one.
    EXPECT_EQ(apple.TryGetModule<SimpleDragModule>(), &drag);
}

TEST_F(DragModulesTest, PausingTheGameMidDragLetsTheGoodGoOnce) {
    Item& apple = Spawn("Apple", {0, 0.25f, 0});
    apple.Owner().AddComponent<SimpleDragModule>();
    int ended = 0;
    apple.DragEnded.Add(&apple, [&](Item&, PointerEvent&) { ++ended; });
    StepSeconds(0.3);
    int id = DragFinger(apple.GetTransform().Position(), {0, 0.25f, 2}, 10, false);

    // Pausing must end the drag at once, with no frame stepped in between. The finger is still
    // down, so its later release arrives for a drag that is already over and must not raise the
    // event or free the good again.
    world.SetPaused(true);
    EXPECT_FALSE(apple.IsDragging());
    EXPECT_EQ(input->frees, 1);
    world.SetPaused(false);
    finger.Release(id);
    Step();
    EXPECT_EQ(ended, 1) << "the finger's release ends nothing more";
    EXPECT_EQ(input->frees, 1);
}

// A miss yields the zero vector rather than a far-off point, and the shift is added even then:
// with a shift of (0, 0, 1), a missed plane gives (0, 0, 1).
TEST_F(DragModulesTest, PlanePointsMissInFrontOfTheCameraOrAlongThePlaneAndTheShiftIsAlwaysAdded) {
    Item& apple = Spawn("Apple");
    SimpleDragModule& drag = apple.Owner().AddComponent<SimpleDragModule>();
    const Vector3 centre(540, 960, 0);
    const Vector3 ahead = OnPlane(Vector2(centre));
    struct Case {
        const char* what;
        Plane plane;
        Vector3 expected;
    };
    // The last plane passes through the camera with a normal at right angles to its view, so the
    // centre ray runs within it and has no single crossing point.
    const Case cases[] = {
        {"the floor plane", input->plane, ahead},
        {"a plane behind the camera", Plane(Vec3::Up, -20.0f), Vector3(0)},
        {"a plane along the ray", Plane(Cross(camera->Forward(), Vec3::Right), camera->Position()), Vector3(0)},
    };
    for (const Case& c : cases) {
        drag.SetDragPositionShift(Vector3(0));
        EXPECT_LT(Distance(drag.CalculateDragPoint(centre, c.plane), c.expected), 1e-3f) << c.what;
        drag.SetDragPositionShift({0, 0, 1});
        EXPECT_LT(Distance(drag.CalculateDragPoint(centre, c.plane), c.expected + Vector3(0, 0, 1)), 1e-3f) << c.what;
    }
    EXPECT_LT(Distance(drag.CalculateDragPoint(centre), ahead + Vector3(0, 0, 1)), 1e-3f)
        << "without a plane the items drag plane is used";
}

TEST_F(DragModulesTest, TheRoomModuleKeepsTheDragPointOnTheRoomsFloorOutline) {
    const Vector3 corners[] = {{2, 0.5f, 2}, {-2, 0.5f, 2}, {-2, 0.5f, -2}, {2, 0.5f, -2}};
    // The outline is stored in screen space, in the same order as the corners. That order matters
    // below: entries 2 and 3 are the ends of the edge at z = -2, which is the right edge on
    // screen.
    for (const Vector3& corner : corners)
        input->bounds.push_back(camera->WorldToScreen(corner));
    Item& apple = Spawn("Apple");
    DragWithinRoomModule& room = apple.Owner().AddComponent<DragWithinRoomModule>();
    SimpleDragModule& simple = Spawn("Pear").Owner().AddComponent<SimpleDragModule>();

    // Inside the outline the room module must not alter the point at all, so a plain drag module
    // serves as the reference.
    const Vector3 inside = camera->WorldToScreen({0.5f, 0.5f, 1});
    EXPECT_LT(Distance(room.CalculateDragPoint(Vector3(inside.x, inside.y, 0)),
                       simple.CalculateDragPoint(Vector3(inside.x, inside.y, 0))),
              1e-4f);

    const Vector3 rightEdge = (input->bounds[2] + input->bounds[3]) * 0.5f;
    const Vector3 beyond(rightEdge.x + 300, rightEdge.y, 0);
    const Vector3 clamped = room.CalculateDragPoint(beyond);
    const Vector3 onEdge = Quib::Extensions::ClosestPointOnLine(clamped, corners[2], corners[3]);
    EXPECT_LT(Distance(clamped, onEdge), 0.02f) << "a point beyond the right edge lands on it";
    EXPECT_NEAR(clamped.z, -2, 0.02f);
}

TEST_F(DragModulesTest, AnAnchoredDragLeavesTheManagerOnTheTouchPointWithItsDefaultLift) {
    Item& apple = Spawn("Apple", {0, 0.25f, 0});
    apple.Owner().AddComponent<AutoAnchoredDragModule>();
    // Both values are set to something other than their defaults, so each change is visible.
    // Ending the drag does not bring back 3 and 2; it sets the touch point processor and the
    // default anchor.
    input->processor = 3;
    input->grabAnchor = 2;
    PointerEvent record;
    record.position = ScreenOf(apple);

    apple.OnBeginDrag(record);
    EXPECT_EQ(input->processor, IItemDragInput::AnchoredProcessor);
    EXPECT_EQ(input->grabAnchor, 0);
    apple.OnEndDrag(record);
    EXPECT_EQ(input->processor, IItemDragInput::TouchPointProcessor);
    EXPECT_EQ(input->grabAnchor, TestDragInput::DefaultGrabAnchor);
    EXPECT_EQ(input->frees, 1);
}

TEST_F(DragModulesTest, AnInterfaceDragKeepsTheGoodAtItsDepthInFrontOfTheCamera) {
    Item& apple = Spawn("Apple", {1, 2, 0.5f});
    DragUiModule& drag = apple.Owner().AddComponent<DragUiModule>();
    PointerEvent record;
    record.position = ScreenOf(apple);

    // The drag has to begin first, since the good's depth at that moment is what the later points
    // are held to.
    apple.OnBeginDrag(record);
    for (Vector2 point : {Vector2(100, 200), Vector2(900, 1700)}) {
        Vector3 moved = drag.CalculateDragPoint(Vector3(point, 0));
        // A zero dot product means the good moved only sideways to the view, keeping its depth.
        // The next check adds that it still appears within half a pixel of the finger.
        EXPECT_NEAR(Dot(moved - Vector3(1, 2, 0.5f), camera->Forward()), 0, 1e-3f);
        EXPECT_LT(Distance(Vector2(camera->WorldToScreen(moved)), point), 0.5f);
    }
}

// Built on the plain items world instead of the play table, so the scene holds no drag input for a
// module to find.
class DragModulesWithoutInputTest : public ItemsTestWorld {};

TEST_F(DragModulesWithoutInputTest, ADragModuleRemovesItselfWhenTheSceneHasNoDragInput) {
    Item& apple = Spawn("Apple");
    apple.Owner().AddComponent<SimpleDragModule>();
    // The module is gone after one frame, both as a component and from the item's own lookup,
    // while the item itself stays.
    Step();
    EXPECT_EQ(apple.Owner().GetComponent<SimpleDragModule>(), nullptr);
    EXPECT_EQ(apple.TryGetModule<SimpleDragModule>(true), nullptr);
    EXPECT_EQ(apple.Owner().GetComponent<Item>(), &apple);
}

} // namespace
