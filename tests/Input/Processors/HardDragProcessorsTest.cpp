/*
 * Checks how a rigid body follows the pointer and how it is thrown on release. Grab takes the
 * body, Move sets where it should go, each physics step brings it closer, and Free turns the
 * recent motion into velocity. The body has a fixed mass and no gravity, so changes in its
 * position and speed come from the drag or from the test itself.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Input/Processors/BaseHardDragProcessor.h"
#include "Input/QyInputManager.h"
#include "Items/Support/TestPlayCamera.h"
#include "Support/TestWorld.h"

namespace {

/// The drag input with a body in free space, stepped one physics step at a time.
class HardDragProcessorsTest : public TestWorld {
protected:
    HardDragProcessorsTest() {
        SceneObject& eye = SceneObject::Create("Camera");
        eye.AddComponent<Camera>();
        eye.AddComponent<TestPlayCamera>();
        manager = &SceneObject::Create("DragInput").AddComponent<QyInputManager>();
        SceneObject& box = SceneObject::Create("Box");
        box.AddComponent<BoxCollider>();
        body = &box.AddComponent<Rigidbody>();
        body->SetMass(Mass);
        body->SetUseGravity(false);
        Step();
    }

    /// Runs exactly n physics steps.
    void PhysicsSteps(int n) {
        // Each frame lasts as long as one physics step, so a frame runs one step with no time left
        // over.
        for (int i = 0; i < n; ++i)
            world.RunFrame(World::PhysicsStep);
    }
    Vector3 Position() const { return body->GetTransform().Position(); }

    static constexpr float Mass = 2;
    Ref<QyInputManager> manager;
    Ref<Rigidbody> body;
};

TEST_F(HardDragProcessorsTest, TheGoodCoversEightyPercentOfTheWayInEachStep) {
    manager->Grab(*body, Vector3(0), Vector3(0), true);
    manager->SetGrabAnchor(0);
    manager->Move({10, 0, 0});
    PhysicsSteps(1);
    // The first step covers 0.8 * 10 = 8, the second 0.8 of the remaining 2, which makes 9.6.
    EXPECT_NEAR(Position().x, 8, 1e-4f);
    PhysicsSteps(1);
    EXPECT_NEAR(Position().x, 9.6f, 1e-4f);
}

TEST_F(HardDragProcessorsTest, AReleaseThrowsWithTheLastStepsSpreadOverSevenSlots) {
    using Direction = QyInputManager::PlaneDirection;
    struct Case {
        Direction direction;
        Vector3 pull;
        Vector3 throwAxes; ///< which components of the drag's motion the throw keeps, and their signs
    };
    const Case cases[] = {
        {Direction::Floor, {1, 2, -3}, {1, 0, 1}},
        {Direction::Camera, {1, 2, -3}, {-1, 1, 1}},
    };
    for (const Case& c : cases) {
        manager->SetDragPlaneDirection(c.direction);
        manager->SetGrabAnchor(0);
        // The previous case leaves the body moved and in flight, so its place and speed are reset
        // and settled by one step before the next grab.
        body->SetKinematic(false);
        body->GetTransform().SetPosition(Vector3(0));
        body->SetVelocity(Vector3(0));
        PhysicsSteps(1);
        manager->Grab(*body, Vector3(0), Vector3(0), true);
        manager->Move(c.pull);
        PhysicsSteps(2);
        // Steps of 80 % and then 80 % of the remaining 20 %.
        const Vector3 motion = c.pull * (0.8f + 0.16f) / 7.0f;
        // Has to be read before Free, which changes the velocity. A floor drag starts the throw
        // from zero, while a camera drag adds it to the speed the body already has.
        const Vector3 kept = c.direction == Direction::Floor ? Vector3(0) : body->Velocity();
        manager->Free();
        EXPECT_FALSE(body->IsKinematic());
        // Only two steps were recorded, yet their sum is divided by all seven slots, so a short
        // drag throws weakly. For the floor case the x part is 1 * 0.96 / 7, about 0.137, times
        // ThrowForce / 2.
        const Vector3 expected = kept + motion * c.throwAxes * BaseHardDragProcessor::ThrowForce / Mass;
        EXPECT_LT(Distance(body->Velocity(), expected), 1e-3f) << int(c.direction);
    }
}

TEST_F(HardDragProcessorsTest, AGoodThatWasKinematicStaysKinematicAfterItsRelease) {
    // Set before the grab, because the release goes back to the state the body had when it was
    // taken.
    body->SetKinematic(true);
    manager->Grab(*body, Vector3(0), Vector3(0), true);
    manager->Move({1, 0, 0});
    PhysicsSteps(3);
    manager->Free();
    EXPECT_TRUE(body->IsKinematic());
}

TEST_F(HardDragProcessorsTest, AGoodDestroyedMidDragIsSkippedAndTheNextDragStartsClean) {
    manager->Grab(*body, Vector3(0), Vector3(0), true);
    manager->Move({1, 0, 0});
    PhysicsSteps(2);
    // Destroys the body at once with the drag still open, so both the next physics step and Free
    // meet a body that is gone.
    world.DestroyImmediate(body->Owner());
    PhysicsSteps(1);
    manager->Free();

    SceneObject& other = SceneObject::Create("Other");
    other.AddComponent<BoxCollider>();
    Rigidbody& next = other.AddComponent<Rigidbody>();
    next.SetUseGravity(false);
    Step();
    // Grabbed and freed with no step between, so the body gains no motion of its own, and speed
    // left from the earlier two steps would show up here.
    manager->Grab(next, Vector3(0), Vector3(0), true);
    manager->Free();
    EXPECT_LT(Magnitude(next.Velocity()), 1e-6f) << "no motion left over from the destroyed good";
}

} // namespace
