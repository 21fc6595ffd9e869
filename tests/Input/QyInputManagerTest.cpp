/*
 * Plays fingers on a table through the input manager and checks its drag plane, its choice of
 * processor and its room bounds. Goods get a drag module, and DragFinger presses and moves a
 * finger that stays down until the test releases it. Between those calls the world steps, so that
 * the good can follow, settle or fall. Other tests call the manager's setters directly and look at
 * the processor or plane that results.
 */
#include "Input/Processors/AnchoredDragProcessor.h"
#include "Input/Processors/MagnetDragProcessor.h"
#include "Input/Processors/TouchPointDragProcessor.h"
#include "Input/Support/DragTable.h"
#include "Items/InputModules/AutoAnchoredDragModule.h"
#include "Items/InputModules/DragWithinRoomModule.h"
#include "Items/InputModules/SimpleDragModule.h"

namespace {

// Adds a room to the drag table. Tests that do not call BindRoom drag without room limits of their
// own.
class QyInputManagerTest : public DragTable {
protected:
    /// A room whose drag area is the floor from x -2 to 2 and z -3 to 3, seen through the table camera.
    TestRoom& BindRoom(bool createGeometry = true) {
        TestRoom& room = SceneObject::Create("Room").AddComponent<TestRoom>();
        room.camera = camera;
        const float y = RestHeight;
        // The corners go round the area in order, at the height of a resting good's centre. The
        // manager's own outline starts from another corner, as the bounds test shows.
        room.limits = {Vector3(-2, y, 3), Vector3(2, y, 3), Vector3(2, y, -3), Vector3(-2, y, -3)};
        manager->InitWith(room, createGeometry);
        return room;
    }
};

TEST_F(QyInputManagerTest, AFingerDragsAGoodOnThePlaneUpToTheRoomsEdgeAndTheReleasedGoodFalls) {
    BindRoom();
    Item& apple = Spawn("Apple", {0, RestHeight, 0});
    apple.Owner().AddComponent<DragWithinRoomModule>();
    StepSeconds(0.3);

    // The finger aims at z = 6, twice as far as the room's edge at z = 3, so the good has to stop
    // short of it.
    int id = DragFinger(PositionOf(apple), {0, RestHeight, 6});
    // The pause also lets the good come to rest at the edge, so that the release gives it no speed
    // to fly on with.
    StepSeconds(0.2);
    EXPECT_TRUE(BodyOf(apple).IsKinematic());
    // With the default anchor of 0.5 the good hangs at 0.25 + 0.5 = 0.75.
    EXPECT_NEAR(PositionOf(apple).y, RestHeight + manager->GrabAnchor(), 1e-3f) << "lifted by the grab anchor";
    EXPECT_NEAR(PositionOf(apple).z, 3, 0.1f) << "stopped at the room's edge";
    EXPECT_EQ(data.grabs, 1);

    finger.Release(id);
    StepSeconds(1);
    EXPECT_FALSE(BodyOf(apple).IsKinematic());
    EXPECT_NEAR(PositionOf(apple).y, RestHeight, 0.05f) << "back on the floor";
    EXPECT_NEAR(PositionOf(apple).z, 3, 0.15f) << "a good held still is not thrown";
    EXPECT_EQ(data.releases, 1);
}

TEST_F(QyInputManagerTest, AnAnchoredDragKeepsTheGoodNearWhereItWasGrabbedAndThenRestoresTheTouchPoint) {
    Item& apple = Spawn("Apple", {0, RestHeight, 0});
    apple.Owner().AddComponent<AutoAnchoredDragModule>();
    StepSeconds(0.3);
    const Vector3 start = PositionOf(apple);

    int id = DragFinger(start, start + Vector3(0, 0, 2));
    StepSeconds(0.2);
    EXPECT_NE(dynamic_cast<AnchoredDragProcessor*>(&manager->DragProcessor()), nullptr);
    // An anchor of 0 means no lift, so the distance measured next is movement along the plane
    // alone.
    EXPECT_EQ(manager->GrabAnchor(), 0);
    const Vector3 moved = PositionOf(apple) - start;
    EXPECT_NEAR(Magnitude(moved), 0.6f, 0.01f) << "the finger went 2 units, the good only the radius";
    EXPECT_GT(moved.z, 0.59f) << "in the finger's direction";

    finger.Release(id);
    // One frame after the release is enough for the default processor and anchor to be back.
    Step();
    EXPECT_NE(dynamic_cast<TouchPointDragProcessor*>(&manager->DragProcessor()), nullptr);
    EXPECT_EQ(manager->GrabAnchor(), 0.5f);
    StepSeconds(1);
    EXPECT_FALSE(BodyOf(apple).IsKinematic());
}

TEST_F(QyInputManagerTest, ASecondFingerTakesNoGoodAndTheFirstGoodStillFallsWhenReleased) {
    Item& apple = Spawn("Apple", {0, RestHeight, 1});
    Item& pear = Spawn("Pear", {0, RestHeight, -2});
    apple.Owner().AddComponent<SimpleDragModule>();
    pear.Owner().AddComponent<SimpleDragModule>();
    StepSeconds(0.3);
    const Vector3 pearRest = PositionOf(pear);

    int first = DragFinger(PositionOf(apple), {0, RestHeight, 3});
    // Pressed while the first finger still holds the apple; the pear may not be taken even though
    // this finger lies right on it.
    int second = DragFinger(pearRest, pearRest + Vector3(0, 0, -2));
    StepSeconds(0.2);
    EXPECT_LT(Distance(PositionOf(pear), pearRest), 0.01f) << "the second finger holds nothing";
    EXPECT_NEAR(PositionOf(apple).z, 3, 0.05f) << "the first good stays with its finger";

    // The finger that holds nothing goes up first, and its release must not use up the one that
    // the apple still needs.
    finger.Release(second);
    finger.Release(first);
    StepSeconds(1);
    for (const Item* good : {&apple, &pear}) {
        EXPECT_FALSE(BodyOf(*good).IsKinematic()) << good->Name();
        EXPECT_NEAR(PositionOf(*good).y, RestHeight, 0.05f) << good->Name();
    }
}

TEST_F(QyInputManagerTest, AGrabOfASecondGoodLetsTheFirstOneFallInsteadOfLeavingItHanging) {
    Item& apple = Spawn("Apple", {0, RestHeight, 1});
    Item& pear = Spawn("Pear", {0, RestHeight, -2});
    apple.Owner().AddComponent<SimpleDragModule>();
    SimpleDragModule& pearDrag = pear.Owner().AddComponent<SimpleDragModule>();
    StepSeconds(0.3);

    int id = DragFinger(PositionOf(apple), {0, RestHeight, 3});
    StepSeconds(0.2);
    // Makes sure that the apple really hangs in the air, at about 0.75, before the grab is taken
    // from it. Otherwise the later check for a fall would prove nothing.
    ASSERT_GT(PositionOf(apple).y, RestHeight + 0.4f);
    // As the take-and-drop action does: code grabs with a record, here one placed over the second good.
    PointerEvent record = *world.GetSystem<Controls>()->Pointers().Record(id);
    // The record is a copy, so moving its position leaves the real finger where it is, over the
    // apple.
    record.position = ScreenOf(PositionOf(pear));
    pearDrag.ForceGrab(record);
    StepSeconds(1);
    EXPECT_FALSE(BodyOf(apple).IsKinematic());
    EXPECT_NEAR(PositionOf(apple).y, RestHeight, 0.05f) << "the first good fell back onto the floor";
    EXPECT_TRUE(BodyOf(pear).IsKinematic()) << "the second one is held";

    // The pear was grabbed with this finger's record, so lifting the same finger lets it go.
    finger.Release(id);
    StepSeconds(1);
    EXPECT_FALSE(BodyOf(pear).IsKinematic());
    EXPECT_NEAR(PositionOf(pear).y, RestHeight, 0.05f);
}

TEST_F(QyInputManagerTest, OnlyAValidNewIndexSwitchesTheProcessor) {
    manager->SetActiveProcessor(QyInputManager::Processor::Magnet);
    // The pointer is used again after the switch below: stopping a processor removes its grabber
    // but leaves the processor object in place.
    auto* magnet = dynamic_cast<MagnetDragProcessor*>(&manager->DragProcessor());
    ASSERT_NE(magnet, nullptr);
    Magnet* grabber = magnet->Grabber();
    ASSERT_NE(grabber, nullptr);
    EXPECT_EQ(grabber->Owner().Name(), "ItemsGrabber");
    // Out-of-range indices and the one already active must change nothing. The same grabber
    // address shows that the magnet was not restarted, which the processor's address alone would
    // not.
    for (int index : {4, -1, 2}) {
        manager->SetActiveProcessor(index);
        EXPECT_EQ(&manager->DragProcessor(), magnet) << index;
        EXPECT_EQ(magnet->Grabber(), grabber) << index << ": neither stopped nor started again";
    }
    IDragProcessor& touch = manager->SetActiveProcessor(QyInputManager::Processor::TouchPoint);
    EXPECT_NE(dynamic_cast<TouchPointDragProcessor*>(&touch), nullptr);
    EXPECT_EQ(magnet->Grabber(), nullptr) << "the magnet was stopped";
}

TEST_F(QyInputManagerTest, ResetToDefaultsKeepsTheLevelsPlaneUntilTheNextTableIsBound) {
    manager->SetDragPlaneShift(12);
    manager->SetDragPlaneDirection(QyInputManager::PlaneDirection::Camera);
    const Plane facing = manager->ItemsDragPlane();
    EXPECT_LT(Distance(facing.normal, camera->GetTransform().Forward()), 1e-5f);
    // Facing the camera, the plane passes through the point that lies the shift, here 12, along
    // world x from the camera.
    EXPECT_NEAR(facing.GetDistanceToPoint(camera->GetTransform().Position() + Vector3(12, 0, 0)), 0, 1e-4f);
    manager->SetActiveProcessor(QyInputManager::Processor::Anchored);
    manager->SetGrabAnchor(0);

    manager->ResetToDefaults();
    EXPECT_EQ(manager->DragPlaneDirection(), QyInputManager::PlaneDirection::Floor);
    EXPECT_EQ(manager->DragPlaneShift(), 7.5f);
    EXPECT_EQ(manager->GrabAnchor(), 0.5f);
    EXPECT_NE(dynamic_cast<TouchPointDragProcessor*>(&manager->DragProcessor()), nullptr);
    // The direction is the floor again at once, but the plane stays at 12 although the shift
    // already reads 7.5. On a floor plane only y matters, so 3 and -4 are free choices.
    EXPECT_NEAR(manager->ItemsDragPlane().GetDistanceToPoint({3, 12, -4}), 0, 1e-5f) << "still at the old height";

    // Binding a room builds the plane anew from the current shift, which brings it down to 7.5.
    BindRoom();
    EXPECT_NEAR(manager->ItemsDragPlane().GetDistanceToPoint({3, 7.5f, -4}), 0, 1e-5f);
}

TEST_F(QyInputManagerTest, BindingARoomWithoutGeometryClearsItsBoundsAndKeepsThePreviousOutline) {
    TestRoom& first = BindRoom();
    ASSERT_EQ(manager->DragBounds().size(), 4u);
    EXPECT_EQ(first.calculations, 1);
    // Copied out, because the manager's bounds are read again after the second room is bound and
    // need something to be compared with.
    const std::vector<Vector3> outline(manager->DragBounds().begin(), manager->DragBounds().end());
    const float y = RestHeight;
    // The outline begins with the room's second corner and goes on with its first: the order
    // follows the screen, not the room's list.
    EXPECT_LT(Distance(outline[0], camera->WorldToScreen({2, y, 3})), 1e-3f) << "top left first";
    EXPECT_LT(Distance(outline[1], camera->WorldToScreen({-2, y, 3})), 1e-3f) << "then bottom left";

    TestRoom& second = SceneObject::Create("Second").AddComponent<TestRoom>();
    second.camera = camera;
    // Without geometry the room is told to clear its bounds and is not asked to calculate them, so
    // the manager has no new corners and the four old ones remain.
    manager->InitWith(second, false);
    EXPECT_EQ(manager->Room(), &second);
    EXPECT_EQ(second.clears, 1);
    EXPECT_EQ(second.calculations, 0);
    EXPECT_TRUE(std::equal(outline.begin(), outline.end(), manager->DragBounds().begin()));
}

} // namespace
