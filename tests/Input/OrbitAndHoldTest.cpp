/*
 * Checks the orbiting camera and the point where a held item sits. Drag passes a pointer movement
 * in pixels to the catcher, and the following frame turns the camera around the target, limits its
 * pitch and lets the spin fade. Dividing an angle by the catcher's speed gives the pixels needed
 * for that many degrees, which keeps the expected numbers independent of the speed settings.
 */
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/Camera.h"
#include "Framework/DesignerReference.h"
#include "Input/ItemsHoldSettings.h"
#include "Input/RotateCameraInputCatcher.h"
#include "Items/Support/TestPlayCamera.h"
#include "Support/TestWorld.h"

namespace {

/// A play camera ten units from a target at the origin, pitched down 30 degrees, with the orbit catcher.
class OrbitAndHoldTest : public TestWorld {
protected:
    OrbitAndHoldTest() {
        SceneObject& eye = SceneObject::Create("Camera");
        eye.GetTransform().SetRotation(Euler(30, 0, 0));
        // The same rotation sets both direction and place, so the camera looks straight at the
        // origin from about (0, 5, -8.66).
        eye.GetTransform().SetPosition(Euler(30, 0, 0) * Vector3(0, 0, -10));
        eye.AddComponent<Camera>();
        eye.AddComponent<TestPlayCamera>();
        camera = &eye.GetTransform();
        SceneObject& target = SceneObject::Create("Target");
        catcher = &SceneObject::Create("Catcher").AddComponent<RotateCameraInputCatcher>();
        SetDesignerReference(*catcher, "_target", target.GetTransform());
        Step();
    }

    void Drag(Vector2 pixels) {
        PointerEvent event;
        event.delta = pixels;
        catcher->OnDrag(event);
    }
    float Yaw() const { return camera->EulerAngles().y; }
    float Pitch() const { return camera->EulerAngles().x; }

    Ref<Transform> camera;
    Ref<RotateCameraInputCatcher> catcher;
};

TEST_F(OrbitAndHoldTest, APullUpStopsAtTheLowerPitchAndKeepsTheDistance) {
    // Asks for 20 degrees up from 30, which would give 10, so the pitch is held at the limit of
    // 24.
    Drag({0, 20 / catcher->YSpeed()});
    Step();
    EXPECT_NEAR(Pitch(), 24, 1e-3f);
    EXPECT_NEAR(Magnitude(camera->Position()), 10, 1e-4f);
    EXPECT_LT(Distance(camera->Position(), camera->Rotation() * Vector3(0, 0, -10)), 1e-4f)
        << "still facing the target";
}

TEST_F(OrbitAndHoldTest, TheSpinEasesOutByTheFrameTime) {
    struct Case {
        double frame;
        // Yaws are totals since the drag: at 0.05 s the steps are 20, 10 and 5, giving 20, 30 and
        // 35.
        float yaws[3];
    };
    const Case cases[] = {
        {0.05, {20, 30, 35}}, // halved each frame
        {0.1, {20, 20, 20}}, // gone after one frame
    };
    for (const Case& c : cases) {
        const float start = Yaw();
        Drag({20 / catcher->XSpeed(), 0});
        for (float yaw : c.yaws) {
            world.RunFrame(c.frame);
            // Folds the difference into 0 to 360, as the yaw may wrap: from 350 to 5 gives 15, not
            // -345.
            EXPECT_NEAR(std::fmod(Yaw() - start + 360, 360.0f), yaw, 1e-2f) << c.frame;
        }
        // Lets the rest of the spin run out, so the next case starts from a camera at rest.
        StepSeconds(1);
    }
}

TEST_F(OrbitAndHoldTest, AnglesComeWithinOneTurnAndThenTheLimits) {
    struct Case {
        float angle, expected;
    };
    // One turn is added or removed before limiting: -370 becomes -10 and then 24, while 400
    // becomes 40 and stays.
    for (Case c : {Case{-370, 24}, Case{370, 24}, Case{400, 40}, Case{90, 80}, Case{50, 50}})
        EXPECT_EQ(RotateCameraInputCatcher::ClampAngle(c.angle, 24, 80), c.expected) << c.angle;
}

TEST_F(OrbitAndHoldTest, AGoodIsHeldAlongTheHoldersForwardAxis) {
    SceneObject& holder = SceneObject::Create("Holder");
    holder.GetTransform().SetPosition({1, 2, 3});
    holder.GetTransform().SetRotation(Euler(0, 90, 0));
    ItemsHoldSettings& settings = holder.AddComponent<ItemsHoldSettings>();
    settings.SetItemHoldDistanceLocal(2);
    // Turned 90 degrees, the forward axis points along +x, so 2 units from (1, 2, 3) is (3, 2, 3).
    EXPECT_LT(Distance(settings.GetItemHoldPosition(), Vector3(3, 2, 3)), 1e-5f);
    EXPECT_EQ(ItemsHoldSettings::Instance(), &settings);
}

} // namespace
