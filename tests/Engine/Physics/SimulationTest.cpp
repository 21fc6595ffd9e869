/*
 * Checks the simulation as a whole: stepping by script, gravity, separate scene worlds, contact
 * reports and joints. The tests advance time in three ways: whole frames through the test world,
 * Physics::Simulate for the main world, and Simulate on a scene's own world. Expected values come
 * from simple mechanics, with tolerances that leave room for the error of fixed steps.
 */
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/SpringJoint.h"
#include "PhysicsFixture.h"

namespace {

// Shared by all counters in this file, so it has to be zeroed before each test.
int physicsSteps = 0;

class StepCounter : public Component {
protected:
    void OnPhysicsStep() override { ++physicsSteps; }
};
REGISTER_COMPONENT(StepCounter, Component);

class SimulationTest : public PhysicsTest {
protected:
    void SetUp() override { physicsSteps = 0; }
};

TEST_F(SimulationTest, ScriptedSteppingMovesBodiesOnlyWhenToldWhileTheHooksGoOn) {
    SceneObject& ball = Object("Ball", Vector3(0, 10, 0));
    AddSphere(ball);
    AddBody(ball);
    ball.AddComponent<StepCounter>();
    // From here on frames still call the step hooks but leave bodies alone, so the height must
    // stay at exactly 10.
    Physics::SetAutoSimulation(false);
    StepSeconds(0.5);
    EXPECT_EQ(ball.GetTransform().Position().y, 10);
    EXPECT_GE(physicsSteps, 24);
    // 25 steps of 0.02 make 0.5 s, a fall of about 1.23. Adding up in steps gives slightly more,
    // which the tolerance of 0.1 covers.
    for (int i = 0; i < 25; ++i)
        Physics::Simulate(0.02f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 10 - 0.5f * 9.81f * 0.25f, 0.1f);
}

TEST_F(SimulationTest, GravityIsSettable) {
    SceneObject& ball = Object("Ball", Vector3(0));
    AddSphere(ball);
    auto& body = AddBody(ball);
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
    // Replaces the default and does not add to it: after 1 s the speed is 2 along x and still 0
    // along y.
    Physics::SetGravity(Vector3(2, 0, 0));
    StepSeconds(1);
    EXPECT_NEAR(body.Velocity().x, 2, 0.05f);
    EXPECT_NEAR(body.Velocity().y, 0, 1e-5f);
}

// Runs the same shot in a scene's own world and then in the main one, and compares every step.
// Both are set up by one function, so the two shots cannot drift apart through their settings.
TEST_F(SimulationTest, ASceneWorldPreviewMatchesTheRealShotAndStaysOutOfTheMainWorld) {
    Floor();
    auto launch = [&](SceneObject& shot) {
        AddSphere(shot, 0.3f);
        auto& body = AddBody(shot, 15);
        body.SetVelocity(Vector3(3, 6, 1));
        body.SetAngularVelocity(Vector3(0, 2, 0));
        return &body;
    };
    Scene& previewScene = world.CreateScene("Preview");
    PhysicsWorld& preview = Physics::CreateSceneWorld(previewScene);
    SceneObject& previewFloor = SceneObject::CreateIn(previewScene, "Floor");
    previewFloor.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    AddBox(previewFloor, Vector3(20, 1, 20));
    SceneObject& ghost = SceneObject::CreateIn(previewScene, "Ghost");
    ghost.GetTransform().SetPosition(Vector3(0, 1, 0));
    launch(ghost);
    ghost.AddComponent<ContactLog>();
    std::vector<Vector3> path;
    for (int i = 0; i < 100; ++i) {
        preview.Simulate(World::PhysicsStep);
        path.push_back(ghost.GetTransform().Position());
    }
    // The preview floor has a collider but no Rigidbody, so it is not counted.
    EXPECT_EQ(preview.BodyCount(), 1u);
    // Starts 5 above the ghost's centre and ends 0.1 above it, inside the ghost's radius of 0.3
    // but short of the main world's floor. A hit could therefore only be the ghost.
    EXPECT_FALSE(Physics::Raycast(path.back() + Vector3(0, 5, 0), Vector3(0, -1, 0), 4.9f))
        << "the main world does not see the preview";

    SceneObject& shot = Object("Shot", Vector3(0, 1, 0));
    launch(shot);
    for (int i = 0; i < 100; ++i) {
        Physics::Simulate(World::PhysicsStep);
        ASSERT_NEAR(glm::distance(shot.GetTransform().Position(), path[size_t(i)]), 0, 1e-4f) << "step " << i;
    }
    EXPECT_LT(path.back().y, 0.5f) << "the shot landed";
    EXPECT_TRUE(ghost.GetComponent<ContactLog>()->calls.empty()) << "a scene world makes no contact calls";
}

// The ball's underside starts 1.5 above the floor, so it lands at sqrt(2 * 9.81 * 1.5), about 5.4,
// downwards. The normal points up, from the floor towards the ball.
TEST_F(SimulationTest, CollisionEnterGivesTheOtherSidePointAndRelativeVelocityAndExitFollows) {
    Floor();
    SceneObject& ball = Object("Ball", Vector3(0, 2, 0));
    AddSphere(ball, 0.5f);
    AddBody(ball);
    auto& log = ball.AddComponent<ContactLog>();
    StepSeconds(1);
    ASSERT_EQ(log.Count("hit Floor"), 1);
    const Collision& collision = log.collisions.front();
    EXPECT_EQ(collision.object->Name(), "Floor");
    // The floor has no Rigidbody, so the contact names an object but no body.
    EXPECT_FALSE(collision.body);
    EXPECT_EQ(collision.ownCollider.Get(), ball.GetComponent<Collider>());
    EXPECT_NEAR(collision.point.y, 0, 0.05f);
    EXPECT_NEAR(collision.normal.y, 1, 1e-3f);
    EXPECT_NEAR(collision.relativeVelocity.y, -std::sqrt(2 * 9.81f * 1.5f), 0.3f);

    // Lifts the ball clear of the floor; 0.1 s is too short for it to fall back.
    ball.GetTransform().SetPosition(Vector3(0, 5, 0));
    StepSeconds(0.1);
    EXPECT_EQ(log.Count("part Floor"), 1);
}

TEST_F(SimulationTest, AHingeTurnsOnlyWithinItsLimitsAndItsSpringPullsToTheTarget) {
    Physics::SetGravity(Vector3(0));
    SceneObject& door = Object("Door", Vector3(0.5f, 0, 0));
    AddBox(door, Vector3(1, 2, 0.1f));
    auto& body = AddBody(door, 5);
    auto& hinge = door.AddComponent<HingeJoint>();
    // Given in the door's own space: with the door's centre at x = 0.5, this edge lies at the
    // world origin.
    hinge.SetPivot(Vector3(-0.5f, 0, 0));
    hinge.SetAxis(Vector3(0, 1, 0));
    hinge.SetRange(HingeRange{-10, 45});
    Step(2);
    body.AddTorque(Vector3(0, 30, 0), ForceKind::Impulse);
    float widest = 0;
    for (int step = 0; step < 50; ++step) {
        world.RunFrame(World::PhysicsStep);
        widest = std::max(widest, hinge.Angle());
        Vector3 facing = door.GetTransform().Right();
        // A turn by angle a about +y takes the right vector to (cos a, 0, -sin a), hence the minus
        // before z.
        ASSERT_NEAR(glm::degrees(std::atan2(-facing.z, facing.x)), hinge.Angle(), 0.5f)
            << "the angle turns right-handed about +y";
        ASSERT_NEAR(glm::distance(door.GetTransform().TransformPoint(Vector3(-0.5f, 0, 0)), Vector3(0)), 0, 0.01f)
            << "the anchor stays put";
    }
    EXPECT_NEAR(widest, 45, 1.5f) << "the turn stops at the limit";

    // The limits have to go first, because the spring's target of -30 lies outside -10 to 45.
    hinge.SetRange(std::nullopt);
    hinge.SetSpring(HingeSpring{20, 5, -30});
    StepSeconds(4);
    EXPECT_NEAR(hinge.Angle(), -30, 2);
}

// The spring pulls once the weight is more than 1 from the origin. The weight needs 2 * 9.81 =
// 19.62 to hold it, and at a stiffness of 100 that takes a stretch of about 0.196, so it hangs
// near y = -1.196.
TEST_F(SimulationTest, ASpringHoldsAWeightWhereItsPullMatchesGravity) {
    SceneObject& weight = Object("Weight", Vector3(0, -1, 0));
    AddSphere(weight, 0.2f);
    auto& body = AddBody(weight, 2);
    body.SetAngularDrag(5);
    auto& spring = weight.AddComponent<SpringJoint>();
    spring.SetOtherPivot(Vector3(0, 0, 0));
    spring.SetRestRange(0, 1);
    spring.SetStiffness(100);
    spring.SetDamping(10);
    StepSeconds(5);
    EXPECT_NEAR(weight.GetTransform().Position().y, -1 - 2 * 9.81f / 100, 0.02f);
}

} // namespace
