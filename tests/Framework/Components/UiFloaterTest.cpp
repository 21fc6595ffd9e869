/*
 * Checks that UiFloater moves an object around its resting place within a radius of 7, the height
 * starting later than the side, and that disabling it ends the motion. The badge hangs under a
 * panel, and the local position is what is compared.
 */
#include "Framework/Components/UiFloater.h"

#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Support/TestWorld.h"

#include <cmath>

using ZorvTools::UiFloater;

namespace {

class UiFloaterTest : public TestWorld {
protected:
    void SetUp() override {
        // A fixed seed makes each run follow the same path. The depth of 4 lets a test see that
        // floating leaves z alone.
        Random::Seed(3);
        badge.GetTransform().SetLocalPosition({0, 0, 4});
    }

    SceneObject& badge = SceneObject::Create("Badge", &SceneObject::Create("Panel").GetTransform());
};

TEST_F(UiFloaterTest, ItFloatsWithinItsRadiusTheHeightLaggingBehindTheSide) {
    Transform& transform = badge.AddComponent<UiFloater>().GetTransform();
    StepSeconds(0.35);
    EXPECT_NE(transform.LocalPosition().x, 0);
    EXPECT_EQ(transform.LocalPosition().y, 0) << "the height waits a fifth of a move";
    StepSeconds(2.0 - 0.35);
    const float side = transform.LocalPosition().x;

    // The height reaches the same point of the circle a fifth of a move later, and eases out of it.
    float nearestToCircle = 1e9f;
    // The height need not meet the circle exactly at a known frame, so the closest approach over
    // the next half second is kept and compared with the radius.
    while (world.Time() < 2.5) {
        Step();
        nearestToCircle = std::min(nearestToCircle, std::abs(std::hypot(side, transform.LocalPosition().y) - 7));
    }
    EXPECT_LT(nearestToCircle, 1e-3f);

    for (int frame = 0; frame < 600; ++frame) {
        Step();
        // The small allowance is for rounding at the edge of the radius.
        ASSERT_LE(std::abs(transform.LocalPosition().x), 7 + 1e-4f);
        ASSERT_LE(std::abs(transform.LocalPosition().y), 7 + 1e-4f);
        ASSERT_EQ(transform.LocalPosition().z, 4);
    }
}

TEST_F(UiFloaterTest, DisablingStopsItWhereItIsAndDropsTheHeightsStart) {
    UiFloater& floater = badge.AddComponent<UiFloater>();
    StepSeconds(0.2);
    // At 0.2 seconds the height is still waiting to start, so this catches a pending start as well
    // as a running move; if it survived, y would change during the next three seconds.
    floater.SetEnabled(false);
    const Vector3 stopped = badge.GetTransform().LocalPosition();
    StepSeconds(3);
    EXPECT_EQ(badge.GetTransform().LocalPosition(), stopped);
    EXPECT_FALSE(Tweens::IsTweening(&badge.GetTransform()));

    floater.SetEnabled(true);
    // One second is longer than the height's wait, so y has had time to move.
    StepSeconds(1);
    EXPECT_NE(badge.GetTransform().LocalPosition().y, stopped.y) << "enabled again, it floats again";
}

} // namespace
