/*
 * Checks how bodies move: falling and sleeping, kinematic moves, teleports, forces, freezing,
 * drag, parents and fast collisions. A typical test builds its objects, steps the world so that
 * they settle, then changes something and steps again. Gravity is set to zero where a push or a
 * given velocity has to be the one cause of motion. Where a test needs exactly one physics step,
 * it runs a single frame that lasts World::PhysicsStep.
 */
#include "PhysicsFixture.h"

#include <functional>

namespace {

class RigidbodyTest : public PhysicsTest {};

// Free fall for 0.3 s covers about 0.44 and reaches a speed of about 2.9, which the first two
// bounds allow for. At rest the centre is half the crate's height above the floor, at 0.5.
TEST_F(RigidbodyTest, FallsAndSettlesOnABoxThenSleeps) {
    Floor();
    SceneObject& crate = Object("Crate", Vector3(0, 3, 0));
    AddBox(crate);
    auto& body = AddBody(crate, 15);
    StepSeconds(0.3);
    EXPECT_LT(crate.GetTransform().Position().y, 3 - 0.3f) << "gravity pulls it down";
    EXPECT_LT(body.Velocity().y, -2);
    StepSeconds(3);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate.GetTransform().Position().x, 0, 1e-3f);
    EXPECT_LT(glm::length(body.Velocity()), 0.05f);
    // The crate is already still by now; the extra time lets it fall asleep.
    StepSeconds(3);
    EXPECT_TRUE(body.IsAsleep());
}

// The pusher goes from x = -2 to 1 in 100 steps. Their faces start 1 apart, so contact comes after
// about 33 steps, and at the end the pusher's front face is at 1.5.
TEST_F(RigidbodyTest, AKinematicMoveReachesItsTargetAndShovesADynamicBody) {
    Floor();
    SceneObject& pusher = Object("Pusher", Vector3(-2, 0.5f, 0));
    AddBox(pusher);
    auto& paddle = AddBody(pusher, 1, true);
    SceneObject& crate = Object("Crate", Vector3(0, 0.5f, 0));
    AddBox(crate);
    auto& pushed = AddBody(crate, 1);
    StepSeconds(0.5);
    ASSERT_NEAR(crate.GetTransform().Position().x, 0, 1e-3f);

    for (int step = 1; step <= 100; ++step) {
        // A move holds for one step, so a new target is given before each frame. It is worked out
        // from the start, so rounding errors do not add up.
        paddle.MovePosition(Vector3(-2 + 0.03f * step, 0.5f, 0));
        world.RunFrame(World::PhysicsStep);
        ASSERT_NEAR(pusher.GetTransform().Position().x, -2 + 0.03f * step, 1e-4f) << "at step " << step;
    }
    // Nobody sets this velocity: it is the distance of the last move divided by the step time.
    EXPECT_NEAR(paddle.Velocity().x, 0.03f / World::PhysicsStep, 0.01f) << "the move's velocity is derived";
    EXPECT_GT(crate.GetTransform().Position().x, 0.9f) << "the crate was pushed ahead";
    EXPECT_GT(pushed.Velocity().x, 0.5f);
}

// Position and rotation targets are kept apart: the second MovePosition replaces the first one, so
// x ends at 2 and not 1, but leaves the rotation asked for between them.
TEST_F(RigidbodyTest, TheLastMoveWinsAndPositionAndRotationAreIndependent) {
    SceneObject& lid = Object("Lid", Vector3(0));
    AddBox(lid);
    auto& body = AddBody(lid, 1, true);
    Quaternion turned = glm::angleAxis(glm::radians(30.0f), Vector3(0, 1, 0));
    body.MovePosition(Vector3(1, 0, 0));
    body.MoveRotation(turned);
    body.MovePosition(Vector3(2, 0, 0));
    world.RunFrame(World::PhysicsStep);
    EXPECT_NEAR(glm::distance(lid.GetTransform().Position(), Vector3(2, 0, 0)), 0, 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(lid.GetTransform().Rotation(), turned)), 1, 1e-5f);

    body.MovePosition(Vector3(3, 0, 0));
    world.RunFrame(World::PhysicsStep);
    EXPECT_NEAR(std::abs(glm::dot(lid.GetTransform().Rotation(), turned)), 1, 1e-5f)
        << "a position move keeps the rotation";

    body.MovePosition(Vector3(4, 0, 0));
    // Written after the move but before the step, so the pending target of x = 4 must be dropped.
    lid.GetTransform().SetPosition(Vector3(-1, 0, 0));
    world.RunFrame(World::PhysicsStep);
    EXPECT_NEAR(lid.GetTransform().Position().x, -1, 1e-4f) << "a teleport after the move wins";
}

TEST_F(RigidbodyTest, WritingThePositionTeleportsAndKeepsTheVelocity) {
    SceneObject& ball = Object("Ball", Vector3(0, 10, 0));
    AddSphere(ball);
    auto& body = AddBody(ball);
    StepSeconds(0.5);
    // Taken as a copy before the teleport, to compare with the body's velocity after it.
    Vector3 velocity = body.Velocity();
    ball.GetTransform().SetPosition(Vector3(5, 20, 0));
    world.RunFrame(World::PhysicsStep);
    Vector3 position = ball.GetTransform().Position();
    EXPECT_NEAR(position.x, 5, 1e-4f);
    // One step runs after the write, so the ball has already fallen a little from 20 at its old
    // speed.
    EXPECT_NEAR(position.y, 20 + velocity.y * World::PhysicsStep, 0.05f);
    // A falling ball's speed grows downwards. Had the teleport cleared it, the value would be near
    // zero and this would fail.
    EXPECT_LT(body.Velocity().y, velocity.y);
}

// Both roots carry a body but no collider; the box is on a child. They differ in the child's layer
// alone, so that layer decides which of them the floor stops.
TEST_F(RigidbodyTest, AChildColliderJoinsItsAncestorsBodyAndKeepsItsOwnLayer) {
    Floor();
    SceneObject& kept = Object("Kept", Vector3(-2, 2, 0));
    SceneObject& lost = Object("Lost", Vector3(2, 2, 0));
    for (SceneObject* root : {&kept, &lost}) {
        AddBody(*root);
        SceneObject& shell = Object("Shell", root->GetTransform().Position(), &root->GetTransform());
        AddBox(shell);
        if (root == &lost)
            shell.SetLayer(12);
    }
    StepSeconds(2);
    EXPECT_NEAR(kept.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_LT(lost.GetTransform().Position().y, -2) << "layer 12 meets nothing, whatever its body's layer";
    // The collider finds its body on an ancestor, not on its own object.
    EXPECT_EQ(kept.Child(0).GetComponent<Collider>()->Body(), kept.GetComponent<Rigidbody>());
}

// The scale is changed on the parent while the crate rests, and the box has to follow without
// being set again.
TEST_F(RigidbodyTest, CollidersFollowTheWorldScaleLive) {
    Floor();
    SceneObject& holder = Object("Holder", Vector3(0));
    SceneObject& crate = Object("Crate", Vector3(0, 0.5f, 0), &holder.GetTransform());
    auto& box = AddBox(crate);
    AddBody(crate);
    StepSeconds(0.5);
    ASSERT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);

    // The crate's local height of 0.5 becomes 1.0 in the world, which is also half of its new
    // size, so it stays resting on the floor.
    holder.GetTransform().SetLocalScale(Vector3(2));
    StepSeconds(1);
    EXPECT_NEAR(crate.GetTransform().Position().y, 1.0f, 0.03f) << "twice as big, it stands twice as high";
    auto [low, high] = box.WorldBounds();
    EXPECT_NEAR(high.x - low.x, 2, 0.1f);

    // Half the height is now 0.5 * 0.001 = 0.0005. So small a shape could upset the solver, so the
    // test also checks that the position is still finite.
    holder.GetTransform().SetLocalScale(Vector3(0.001f));
    StepSeconds(1);
    auto [tinyLow, tinyHigh] = box.WorldBounds();
    EXPECT_LT(tinyHigh.x - tinyLow.x, 0.01f);
    Vector3 position = crate.GetTransform().Position();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    EXPECT_NEAR(position.y, 0.0005f, 0.01f) << "a tiny box still rests on the floor";
}

// One way of pushing a body, wrapped in a function so that the same test can run on all of them.
struct Push {
    const char* name;
    std::function<void(Rigidbody&)> push;
};

class KinematicPushTest : public RigidbodyTest, public testing::WithParamInterface<Push> {};

// Pushes twice: first while kinematic, when nothing may happen or be saved up for later, then
// straight after the switch to dynamic, with no step in between.
TEST_P(KinematicPushTest, IsIgnoredWhileKinematicAndWorksAfterMakingDynamicInOneCall) {
    Physics::SetGravity(Vector3(0));
    SceneObject& good = Object("Good", Vector3(0));
    AddSphere(good);
    auto& body = AddBody(good, 2, true);
    Step(3);
    GetParam().push(body);
    StepSeconds(0.2);
    // Compared exactly, since a push that is ignored must not leave even a tiny drift.
    EXPECT_EQ(good.GetTransform().Position(), Vector3(0));
    EXPECT_EQ(body.AngularVelocity(), Vector3(0));

    body.SetKinematic(false);
    body.SetVelocity(Vector3(0));
    GetParam().push(body);
    StepSeconds(0.2);
    // Adds distance and spin because a torque turns the ball without moving it, while a force
    // through its centre moves it without turning it.
    EXPECT_GT(glm::length(good.GetTransform().Position()) + glm::length(body.AngularVelocity()), 0.01f);
}

// Covers each kind of push once. The force at a point acts 0.5 above the centre, so it turns the
// ball as well as moving it.
INSTANTIATE_TEST_SUITE_P(
    Pushes, KinematicPushTest,
    testing::Values(
        Push{"Impulse", [](Rigidbody& body) { body.AddForce(Vector3(4, 0, 0), ForceKind::Impulse); }},
        Push{"Force", [](Rigidbody& body) { body.AddForce(Vector3(400, 0, 0)); }},
        Push{"VelocityChange", [](Rigidbody& body) { body.AddForce(Vector3(0, 0, 2), ForceKind::ImpulsePerMass); }},
        Push{"ForceAtAPoint", [](Rigidbody& body) { body.AddForceAt(Vector3(400, 0, 0), Vector3(0, 0.5f, 0)); }},
        Push{"Torque", [](Rigidbody& body) { body.AddTorque(Vector3(0, 50, 0)); }},
        Push{"Explosion",
             [](Rigidbody& body) { body.AddExplosionForce(5, Vector3(-1, 0, 0), 3, 0, ForceKind::Impulse); }}),
    [](const testing::TestParamInfo<Push>& info) { return std::string(info.param.name); });

// The kinematic move leaves a velocity behind, and setting it to zero must wipe that out before
// the impulse is added.
TEST_F(RigidbodyTest, MakingDynamicZeroingAndPushingInOneCallGivesExactlyThePush) {
    Physics::SetGravity(Vector3(0));
    SceneObject& good = Object("Good", Vector3(0));
    AddSphere(good);
    auto& body = AddBody(good, 2, true);
    Step(3);
    // Covers 1 unit in a single step, which gives a large velocity to clear.
    body.MovePosition(Vector3(1, 0, 0));
    world.RunFrame(World::PhysicsStep);
    ASSERT_GT(body.Velocity().x, 10) << "a kinematic move has a velocity";

    body.SetKinematic(false);
    body.SetVelocity(Vector3(0));
    body.AddForce(Vector3(0, 0, 6), ForceKind::Impulse);
    // Read without a step, so the calls must act at once and in order: an impulse of 6 on a mass
    // of 2 gives a speed of 3.
    EXPECT_NEAR(glm::distance(body.Velocity(), Vector3(0, 0, 3)), 0, 1e-5f);
}

TEST_F(RigidbodyTest, TriggersAddNothingToMassAndFrozenAxesHold) {
    Physics::SetGravity(Vector3(0));
    SceneObject& good = Object("Good", Vector3(0));
    AddBox(good);
    // Large and off to one side, so the centre of mass would shift clearly towards x = 3 if the
    // trigger counted.
    SceneObject& touch = Object("Touch", Vector3(3, 0, 0), &good.GetTransform());
    AddSphere(touch, 2, true);
    auto& body = AddBody(good, 5);
    Step(2);
    EXPECT_NEAR(glm::length(body.CentreOfMass()), 0, 1e-5f);

    body.SetFrozen(Freeze::PositionX | Freeze::Rotation);
    // Per mass, so the body's mass of 5 does not matter: the speed along y becomes 10, or about 2
    // units in 0.2 s, while x is frozen.
    body.AddForce(Vector3(10, 10, 0), ForceKind::ImpulsePerMass);
    body.AddTorque(Vector3(5, 5, 5), ForceKind::ImpulsePerMass);
    StepSeconds(0.2);
    EXPECT_NEAR(good.GetTransform().Position().x, 0, 1e-5f);
    EXPECT_GT(good.GetTransform().Position().y, 1);
    // A w of 1 or -1 means no rotation at all.
    EXPECT_NEAR(std::abs(good.GetTransform().Rotation().w), 1, 1e-5f);
}

// The balls are 5 apart and move side by side along z, so they do not meet and drag is the one
// difference in their forward motion.
TEST_F(RigidbodyTest, DragSlowsAndTheSpinIsCapped) {
    Physics::SetGravity(Vector3(0));
    SceneObject& a = Object("A", Vector3(0));
    SceneObject& b = Object("B", Vector3(5, 0, 0));
    AddSphere(a);
    AddSphere(b);
    auto& plain = AddBody(a);
    auto& dragged = AddBody(b);
    dragged.SetDrag(5);
    Step(2);
    plain.SetVelocity(Vector3(0, 0, 4));
    dragged.SetVelocity(Vector3(0, 0, 4));
    plain.SetAngularVelocity(Vector3(0, 100, 0));
    // With a drag of 5 the speed falls to about 4 * e^-5 = 0.03 in one second, well under the
    // bound.
    StepSeconds(1);
    EXPECT_NEAR(plain.Velocity().z, 4, 1e-3f);
    EXPECT_LT(dragged.Velocity().z, 0.1f);
    // The spin of 100 asked for above is held to the body's own limit.
    EXPECT_LE(glm::length(plain.AngularVelocity()), plain.MaxAngularVelocity() + 1e-3f);
}

// The tray has no body; moving it has to take along the cup's collider as well as its transform.
// The ray comes down over the cup's new place to test the collider itself.
TEST_F(RigidbodyTest, AParentCarriesItsBodies) {
    Physics::SetGravity(Vector3(0));
    SceneObject& tray = Object("Tray", Vector3(0));
    SceneObject& cup = Object("Cup", Vector3(1, 0, 0), &tray.GetTransform());
    AddBox(cup);
    AddBody(cup, 1, true);
    Step(2);
    tray.GetTransform().SetPosition(Vector3(0, 0, 3));
    Step(2);
    auto hit = Physics::Raycast(Vector3(1, 5, 3), Vector3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Owner().Name(), "Cup");
    EXPECT_NEAR(glm::distance(cup.GetTransform().Position(), Vector3(1, 0, 3)), 0, 1e-4f);
}

} // namespace

namespace {

// One collision mode and whether a fast ball in that mode stops at a thin dynamic body. Still and
// kinematic walls need no flag, as every mode stops there.
struct Mode {
    const char* name;
    CollisionMode mode;
    bool stopsAtMovingBodies;
};

class CollisionModeTest : public PhysicsTest, public testing::WithParamInterface<Mode> {
protected:
    /// A wall 0.1 thick across the lane at z, which the ball thrown along it meets at x = 5.
    SceneObject& Wall(float z) {
        SceneObject& wall = Object("Wall", Vector3(5, 0, z));
        AddBox(wall, Vector3(0.1f, 4, 4));
        return wall;
    }
    /// Throws a small ball along the lane at z, far faster than its own size a step; returns where it ends.
    float Thrown(float z) {
        SceneObject& ball = Object("Ball", Vector3(0, 0, z));
        AddSphere(ball, 0.1f);
        auto& body = AddBody(ball);
        body.SetCollisionMode(GetParam().mode);
        Step(2);
        // At this speed a free ball covers 33 units in 0.3 s, so one that gets through ends far
        // beyond the wall at x = 5.
        body.SetVelocity(Vector3(110, 0, 0));
        StepSeconds(0.3);
        return ball.GetTransform().Position().x;
    }
};

// The lanes are 10 apart and the walls 4 wide, so neither throw can touch the other wall.
TEST_P(CollisionModeTest, AFastBallStopsAtAThinStillOrKinematicWallWhateverItsMode) {
    Physics::SetGravity(Vector3(0));
    Wall(0);
    AddBody(Wall(10), 1, true);
    EXPECT_LT(Thrown(0), 5) << "through the still wall";
    EXPECT_LT(Thrown(10), 5) << "through the kinematic wall";
}

TEST_P(CollisionModeTest, AFastBallPassesAThinMovingBodyOnlyWhenDiscrete) {
    // Goods meeting goods keep discrete contacts, so that heaps settle as they always have.
    Physics::SetGravity(Vector3(0));
    // A thousand times the ball's mass, so the wall is dynamic but hardly gives way when hit.
    AddBody(Wall(0), 1000);
    const float x = Thrown(0);
    // Compares two truth values, so the test also fails if a discrete ball is stopped.
    EXPECT_EQ(x < 5, GetParam().stopsAtMovingBodies) << "at x " << x;
}

INSTANTIATE_TEST_SUITE_P(Modes, CollisionModeTest,
                         testing::Values(Mode{"Discrete", CollisionMode::Discrete, false},
                                         Mode{"Continuous", CollisionMode::Continuous, true},
                                         Mode{"Speculative", CollisionMode::Speculative, true}),
                         [](const testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

// The body's real position may jump by whole steps, while the drawn one trails behind it by at
// most one step. At a speed of 1 that lag is World::PhysicsStep in distance.
TEST_F(PhysicsTest, OnlyTheDrawnPoseIsInterpolatedBetweenSteps) {
    Physics::SetGravity(Vector3(0));
    SceneObject& ball = Object("Ball", Vector3(0));
    AddSphere(ball);
    auto& body = AddBody(ball);
    body.SetInterpolated(true);
    Step(3);
    body.SetVelocity(Vector3(1, 0, 0));
    for (int frame = 0; frame < 10; ++frame) {
        float before = ball.GetTransform().Position().x;
        Step();
        float after = ball.GetTransform().Position().x;
        float drawn = body.DrawnPosition().x;
        EXPECT_LE(drawn, after + 1e-6f);
        EXPECT_GE(drawn, after - 1.0f * World::PhysicsStep - 1e-6f);
        // No physics step ran in this frame, yet the drawn pose must have moved on from the older
        // of the two poses.
        if (after == before) {
            EXPECT_GT(drawn, after - 1.0f * World::PhysicsStep + 1e-6f) << "a frame without a step still moves";
        }
    }
    body.SetInterpolated(false);
    // Without interpolation the drawn pose is exactly the real one.
    EXPECT_EQ(body.DrawnPosition(), ball.GetTransform().Position());
}

} // namespace
