/*
 * Checks two drag processors directly, without the input manager: one pulls a body by a spring
 * joint, the other sets it under the finger and glides it home on release. Both get the same
 * sequence of Grab, Move and Free, with world steps between for the motion to happen. Bodies have
 * no gravity, so the drag alone moves them.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Scene/SceneObject.h"
#include "Input/Processors/JointDragProcessor.h"
#include "Input/Processors/UiDragProcessor.h"
#include "Support/TestWorld.h"

namespace {

/// A weightless body, alone or under a parent at (5, 0, 0).
class SpareDragProcessorsTest : public TestWorld {
protected:
    Rigidbody& MakeBody(Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create("Body", parent);
        object.AddComponent<BoxCollider>();
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        return body;
    }
};

TEST_F(SpareDragProcessorsTest, TheSpringHandPullsTheGoodAfterTheFingerAndLetsItGo) {
    JointDragProcessor hand;
    hand.Init();
    SceneObject* handObject = world.FindObject("HandJoint");
    ASSERT_NE(handObject, nullptr);
    EXPECT_EQ(hand.JointSpring(), 500);
    EXPECT_EQ(hand.Damper(), 50);
    EXPECT_EQ(hand.MinSpringDistance(), 0.2f);
    Rigidbody& body = MakeBody();
    Step();

    // Grabbed at its own centre, the body has 3 units to go; the check asks only for 2.5, since a
    // spring trails its target.
    hand.Grab(body, Vector3(0), Vector3(0));
    hand.Move({3, 0, 0});
    StepSeconds(1.5);
    EXPECT_GT(body.GetTransform().Position().x, 2.5f);
    hand.Free();
    // Free only detaches the body. The hand object lives on until Deinit, which is why this
    // pointer can still be read here.
    EXPECT_EQ(handObject->GetComponent<SpringJoint>()->OtherBody(), nullptr);
    hand.Deinit();
    Step();
    EXPECT_EQ(world.FindObject("HandJoint"), nullptr);
}

TEST_F(SpareDragProcessorsTest, TheInterfaceDragFollowsTheFingerAndGlidesHomeOnRelease) {
    SceneObject& slot = SceneObject::Create("Slot");
    slot.GetTransform().SetPosition({5, 0, 0});
    Rigidbody& body = MakeBody(&slot.GetTransform());
    body.SetKinematic(true);
    Step();
    UiDragProcessor drag;
    drag.Grab(body, Vector3(0), Vector3(0));
    drag.Move({1, 1, 1});
    Step(2);
    EXPECT_LT(Distance(body.GetTransform().Position(), Vector3(1, 1, 1)), 1e-4f);

    drag.Free();
    StepSeconds(0.3);
    // Grabs again in mid-glide without a Move, so the body has to stay where the glide had brought
    // it.
    drag.Grab(body, Vector3(0), Vector3(0));
    Step();
    const Vector3 midway = body.GetTransform().Position();
    EXPECT_GT(midway.x, 1.5f);
    StepSeconds(0.5);
    EXPECT_LT(Distance(body.GetTransform().Position(), midway), 1e-4f) << "a new grab stops the glide where it is";
    drag.Free();
    StepSeconds(0.7);
    // The last grab began midway, yet the body returns to its slot and not to where that grab took
    // it.
    EXPECT_LT(Distance(body.GetTransform().Position(), Vector3(5, 0, 0)), 1e-3f);
}

} // namespace
