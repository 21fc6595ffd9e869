/*
 * Gives a body linear and angular speed, resets it with ResetAllForcesAndMovement and checks that
 * it stays still. Run once for a dynamic and once for a kinematic body, whose flag must come
 * through unchanged.
 */
#include "Framework/Extensions/RigidbodyExtensions.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

namespace {

class RigidbodyExtensionsTest : public TestWorld {};

TEST_F(RigidbodyExtensionsTest, AResetBodyIsStillAndKeepsItsKinematicFlag) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        SceneObject& good = SceneObject::Create("Apple");
        good.AddComponent<SphereCollider>().SetRadius(0.3f);
        Rigidbody& body = good.AddComponent<Rigidbody>();
        // With gravity off, speed left over from before the reset is what could still move the
        // body.
        body.SetUseGravity(false);
        body.SetKinematic(kinematic);
        body.SetVelocity({3, 0, 1});
        body.SetAngularVelocity({0, 4, 0});
        // Makes sure there is motion to remove; without it the zero checks below would prove
        // nothing.
        ASSERT_NE(body.Velocity(), Vector3(0));

        ZorvTools::ResetAllForcesAndMovement(body);
        EXPECT_EQ(body.Velocity(), Vector3(0));
        EXPECT_EQ(body.AngularVelocity(), Vector3(0));
        EXPECT_EQ(body.IsKinematic(), kinematic);
        const Vector3 resting = good.GetTransform().Position();
        // At its old speed of 3 along x the body would be 0.6 further on by now.
        StepSeconds(0.2);
        EXPECT_EQ(good.GetTransform().Position(), resting);
    }
}

} // namespace
