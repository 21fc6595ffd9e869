/*
 * Checks that PullJoint draws an object towards itself by a share of the remaining distance each
 * frame, that the share stays within its limits, and that Sync closes the gap without a step. Each
 * test starts with the object 4 units to the side at the same height.
 */
#include "Framework/Dragging/PullJoint.h"

#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

namespace {

class PullJointTest : public TestWorld {
protected:
    void SetUp() override {
        joint.GetTransform().SetPosition({0, 1, 0});
        pulled.SetPosition({4, 1, 0});
        joint.SetPulledObject(&pulled);
    }
    float Distance() const { return Magnitude(pulled.Position() - joint.GetTransform().Position()); }

    ZorvTools::PullJoint& joint = SceneObject::Create("Joint").AddComponent<ZorvTools::PullJoint>();
    Transform& pulled = SceneObject::Create("Lid").GetTransform();
};

TEST_F(PullJointTest, SpeedIsClampedToItsRange) {
    // Pairs of a given speed and the one stored: the limits are 0.01 and 1, and values between
    // them are kept.
    const std::pair<float, float> rows[] = {{5, 1}, {0, 0.01f}, {-1, 0.01f}, {0.3f, 0.3f}};
    for (auto [given, stored] : rows) {
        joint.SetSpeed(given);
        EXPECT_FLOAT_EQ(joint.Speed(), stored) << given;
    }
}

TEST_F(PullJointTest, EachFrameCoversTheSpeedsShareOfTheDistanceLeft) {
    joint.SetSpeed(1);
    Step();
    EXPECT_LT(Distance(), 1e-5f) << "all of it in one frame";

    pulled.SetPosition({4, 1, 0});
    joint.SetSpeed(0.5f);
    float expected = 4;
    // Halving gives 4, 2, 1 and so on to 0.0078 after nine frames, the first distance below 0.01.
    // The further steps must leave it there.
    while (expected >= 0.01f) {
        Step();
        expected /= 2;
        EXPECT_NEAR(Distance(), expected, 1e-5f);
    }
    Step(3);
    EXPECT_NEAR(Distance(), expected, 1e-5f) << "it rests once closer than 0.01";
    EXPECT_NEAR(pulled.Position().y, 1, 1e-6f) << "straight towards the joint";
}

TEST_F(PullJointTest, SyncPutsThePulledObjectOnTheJointAtOnce) {
    joint.Sync();
    EXPECT_EQ(pulled.Position(), joint.GetTransform().Position());
}

} // namespace
