/*
 * Checks two kinds of furniture that the player moves by finger: a door on a hinge and a drawer on
 * rails. The door module turns a touch into an angle and hands it to the hinge's spring as a
 * target, so the tests read the target for what was decided and the joint's angle for what the
 * physics has done since. The rails module turns a touch into a point between two ends and glides
 * the kinematic drawer towards it in limited steps. Some tests call these calculations directly,
 * others go through simulated taps and drags.
 */
#include "Engine/Physics/HingeJoint.h"
#include "Framework/DesignerReference.h"
#include "Items/Actions/LockDoorAction.h"
#include "Items/Modules/DoorModule.h"
#include "Items/Modules/RailsModule.h"
#include "Items/Support/PlayTable.h"

namespace {

class DoorAndRailsTest : public PlayTable {
protected:
    /// A screen point in pixels, as the modules take it.
    Vector3 Touch(Vector3 world) const { return Vector3(ScreenOf(world), 0); }
    /// One frame of exactly one physics step.
    void PhysicsStep() { world.RunFrame(0.02); }

    // The closed door points along +z from the hinge and the open one along -x, a quarter turn
    // that the tests write as 0 and -90 degrees.
    const Vector3 hinge{0, 0.6f, 0};
    const Vector3 closedPoint = hinge + Vector3(0, 0, 1);
    const Vector3 openedPoint = hinge + Vector3(-1, 0, 0);
};

// The target changes as soon as the module decides, while the door itself needs time to swing
// there. The door must have a hinge with a spring, as neither is checked.
float SpringTarget(const Item& door) {
    return door.GetComponent<HingeJoint>()->Spring()->target;
}

TEST_F(DoorAndRailsTest, AFingerAlongTheDoorsPathSetsItsAngleWithinTheHingesRange) {
    Item& door = Spawn("Door", hinge);
    DoorModule& module = *door.GetComponent<DoorModule>();
    Step();
    struct Case {
        const char* where;
        Vector3 point;
        float angle;
    };
    // The middle of the straight line between the two end points lies at (-0.5, 0, 0.5) from the
    // hinge, which is halfway through the turn. Points beyond either end are held at that end's
    // angle.
    const Case cases[] = {
        {"on the open point", openedPoint, -90},
        {"on the closed point", closedPoint, 0},
        {"halfway", (openedPoint + closedPoint) * 0.5f, -45},
        {"beyond the closed end", closedPoint + (closedPoint - openedPoint) * 0.5f, 0},
        {"beyond the open end", openedPoint + (openedPoint - closedPoint) * 0.5f, -90},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(module.CalculateDoorAngle(Touch(c.point)), c.angle, 0.05f) << c.where;

    // The finger takes 20 moves and stays down, so the target is read while the door is still
    // held.
    DragFinger(hinge + Vector3(0, 0.1f, 0.8f), openedPoint, 20, false);
    EXPECT_NEAR(SpringTarget(door), -90, 1) << "dragged open";
}

TEST_F(DoorAndRailsTest, ATapOpensAClosedDoorAndClosesAnOpenOneButNotDuringADrag) {
    Item& door = Spawn("Door", hinge);
    DoorModule& module = *door.GetComponent<DoorModule>();
    StepSeconds(0.1);
    EXPECT_FALSE(module.IsOpened());

    Tap(hinge + Vector3(0, 0.1f, 0.8f));
    EXPECT_EQ(SpringTarget(door), -90);
    EXPECT_TRUE(module.IsOpened());
    StepSeconds(1.5);
    EXPECT_LT(door.GetComponent<HingeJoint>()->Angle(), -75) << "the spring swings it open";

    module.Close();
    EXPECT_EQ(SpringTarget(door), 0);
    PointerEvent record;
    // The record is filled by hand and passed straight to the door, so that a tap can arrive in
    // the middle of a drag. If it counted, the closed door's target would jump to -90.
    record.position = ScreenOf(closedPoint);
    door.OnBeginDrag(record);
    module.OnItemTapped(door, record);
    EXPECT_EQ(SpringTarget(door), 0) << "a tap during a drag does nothing";
}

TEST_F(DoorAndRailsTest, ALockedDoorIgnoresTheFingerUntilItsActionOpensIt) {
    Item& door = Spawn("LockedDoor", hinge);
    DoorModule& module = *door.GetComponent<DoorModule>();
    Step();
    EXPECT_FALSE(module.Enabled());
    Tap(hinge + Vector3(0, 0.1f, 0.8f));
    DragFinger(hinge + Vector3(0, 0.1f, 0.8f), openedPoint);
    EXPECT_EQ(SpringTarget(door), 0) << "neither a tap nor a drag moves it";

    // The action switches the module on and opens the door at once, so the next tap finds it open
    // and closes it.
    door.GetComponent<LockDoorAction>()->DoThing();
    EXPECT_TRUE(module.Enabled());
    EXPECT_TRUE(module.IsOpened());
    Tap(hinge + Vector3(0, 0.1f, 0.8f));
    EXPECT_FALSE(module.IsOpened()) << "the player has the door back";
}

TEST_F(DoorAndRailsTest, ARailObjectGlidesAtMostTheDamperPerPhysicsStepAndStopsOnArrival) {
    Item& drawer = Spawn("Drawer", {0, 0.25f, 0});
    RailsModule& rails = *drawer.GetComponent<RailsModule>();
    EXPECT_TRUE(drawer.IsKinematic());
    // The frames match the physics step, so one call is one step. Two of them let the drawer
    // settle before its state is read.
    PhysicsStep();
    PhysicsStep();
    EXPECT_FALSE(rails.IsMoving());
    EXPECT_TRUE(rails.IsCloserToTheStart());

    rails.MoveToTheEnd();
    for (int step = 1; step <= 5; ++step) {
        PhysicsStep();
        // Each step adds one Damper to z, so step 3 expects three times Damper. The step after the
        // loop finds the drawer arrived and ends the movement.
        EXPECT_NEAR(drawer.GetTransform().Position().z, RailsModule::Damper * float(step), 1e-4f) << step;
    }
    PhysicsStep();
    EXPECT_FALSE(rails.IsMoving());
    EXPECT_FALSE(rails.IsCloserToTheStart());

    // A tap sends the drawer to the end it is farther from, so this one brings it back to z = 0
    // and the next one out to z = 1.
    Tap(drawer.GetTransform().Position());
    EXPECT_TRUE(rails.IsMoving());
    StepSeconds(0.3);
    EXPECT_NEAR(drawer.GetTransform().Position().z, 0, 1e-4f) << "a tap near the end sends it to the start";
    Tap(drawer.GetTransform().Position());
    StepSeconds(0.3);
    EXPECT_NEAR(drawer.GetTransform().Position().z, 1, 1e-4f);
}

TEST_F(DoorAndRailsTest, TheFingerMapsToTheRailShiftedByTheInputShiftAndClampedToItsEnds) {
    Item& drawer = Spawn("Drawer", {0, 0.25f, 0});
    RailsModule& rails = *drawer.GetComponent<RailsModule>();
    SetFields(rails, R"({"_inputShift": 0.5})");
    Step();
    struct Case {
        const char* where;
        float fingerZ;
        float expectedZ;
    };
    // The shift is taken off the finger's z and the result is clamped to the rail from 0 to 1: 1 -
    // 0.5 = 0.5, 3 - 0.5 = 2.5 is held at 1, and -2 - 0.5 = -2.5 at 0.
    const Case cases[] = {
        {"at the start's input point", 0.5f, 0},
        {"in the middle", 1, 0.5f},
        {"past the end", 3, 1},
        {"before the start", -2, 0},
    };
    for (const Case& c : cases) {
        const Vector3 position = rails.CalculatePosition(Touch({0, 0.25f, c.fingerZ}));
        EXPECT_LT(Distance(position, Vector3(0, 0.25f, c.expectedZ)), 1e-3f) << c.where;
    }

    // The finger ends at z = 1.1 and stays down, so the drawer settles at 1.1 - 0.5 = 0.6. The
    // extra 0.2 s gives its limited steps time to catch up.
    DragFinger(drawer.GetTransform().Position(), {0, 0.25f, 1.1f}, 10, false);
    StepSeconds(0.2);
    EXPECT_NEAR(drawer.GetTransform().Position().z, 0.6f, 0.02f) << "it follows the finger";
    EXPECT_TRUE(rails.IsMoving()) << "held while dragged";
}

} // namespace
