/*
 * Checks that Rotator3D turns a target about the up axis, or itself when no target is set, and
 * what each way of stopping leaves behind. Angles are compared after a fixed number of steps, 60
 * to the second.
 */
#include "Framework/Components/Rotator3D.h"

#include "Engine/Math/Rotation.h"
#include "Support/TestWorld.h"

namespace {

using ZorvTools::Rotator3D;

// A quaternion and its negative are the same rotation, hence the absolute value. The limit lets
// through a difference of about 1.6 degrees.
bool SameRotation(Quaternion a, Quaternion b) {
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

Quaternion AboutUp(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0));
}

class Rotator3DTest : public TestWorld {
protected:
    Rotator3D& rotator = SceneObject::Create("Preview").AddComponent<Rotator3D>();
};

TEST_F(Rotator3DTest, TurnsAtItsSpeedInUnscaledTimeAndGoesBackWhenAsked) {
    Transform& item = SceneObject::Create("Item", &rotator.GetTransform()).GetTransform();
    item.SetLocalRotation(AboutUp(10));
    rotator.SetTarget(item);
    // Turned again after SetTarget, so a reset to the 10 degrees held then can be told from one to
    // the 30 held at the start.
    item.SetLocalRotation(AboutUp(30));

    world.SetTimeScale(0);
    rotator.StartRotation();
    // A second start must not add a second turn: 30 + 2 * 45 = 120 degrees, where a doubled speed
    // would give 210.
    rotator.StartRotation();
    Step(120);
    EXPECT_TRUE(SameRotation(item.LocalRotation(), AboutUp(120))) << "45 degrees a second for two seconds, once";
    EXPECT_TRUE(SameRotation(rotator.GetTransform().LocalRotation(), Quaternion(1, 0, 0, 0)));

    rotator.StopRotation(true);
    EXPECT_FALSE(rotator.IsRotating());
    EXPECT_TRUE(SameRotation(item.LocalRotation(), AboutUp(10))) << "back to the rotation it had when it was set";
    Step(10);
    EXPECT_TRUE(SameRotation(item.LocalRotation(), AboutUp(10)));
}

TEST_F(Rotator3DTest, StoppingWithoutResetKeepsTheTurnReached) {
    rotator.StartRotation();
    Step(60);
    rotator.StopRotation(false);
    Step(30);
    EXPECT_TRUE(SameRotation(rotator.GetTransform().LocalRotation(), AboutUp(45)));
    rotator.StopRotation(true);
    EXPECT_TRUE(SameRotation(rotator.GetTransform().LocalRotation(), AboutUp(45))) << "not turning: nothing to undo";
}

} // namespace
