/*
 * Checks that DraggableMobile ends a drag when the world is paused, and does so only once.
 * Synthetic touches go through the pointer input and the camera's physics picker to a good with a
 * collider. An EndDragLog on the same object keeps the end drags it hears, and the tests compare
 * them with the draggable's own record of the drag.
 */
#include "Framework/Dragging/DraggableMobile.h"

#include "Engine/Input/Controls.h"
#include "Engine/Input/PhysicsPicker.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Support/TestWorld.h"

#include <vector>

namespace {

/// Keeps every end drag its object hears, as a good's other modules would.
class EndDragLog : public Component, public IEndDrag {
public:
    // Keeps a copy, so the event can still be compared after the call has returned.
    void OnEndDrag(PointerEvent& eventData) override { heard.push_back(eventData); }
    std::vector<PointerEvent> heard;
};
REGISTER_COMPONENT(EndDragLog, Component);

class DraggableMobileTest : public TestWorld {
protected:
    void SetUp() override {
        Controls::Install(world);
        SceneObject::Create("Events").AddComponent<PointerInput>();
        SceneObject& eye = SceneObject::Create("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        eye.AddComponent<PhysicsPicker>();
        SceneObject& good = SceneObject::Create("Apple");
        // The collider gives the picker something to hit; the good stays at the origin, ten units
        // in front of the camera.
        good.AddComponent<SphereCollider>().SetRadius(0.5f);
        draggable = &good.AddComponent<ZorvTools::DraggableMobile>();
        endDrags = &good.AddComponent<EndDragLog>();
        Step();
    }

    /// Presses on the good and moves far enough for the drag to begin; gives the finger.
    int StartDrag() {
        // The good's centre in screen pixels, so the press lands on it whatever the camera's
        // projection.
        Vector2 onGood = Vector2(camera->WorldToScreen({0, 0, 0}));
        int finger = input.Press(onGood);
        Step();
        // Three moves of 15 pixels, each with its own step, so the input sees the finger travel
        // over several frames to 45 pixels in all.
        for (int i = 1; i <= 3; ++i) {
            input.Move(finger, onGood + Vector2(15.0f * i, 0));
            Step();
        }
        return finger;
    }

    SyntheticInput input;
    Camera* camera = nullptr;
    ZorvTools::DraggableMobile* draggable = nullptr;
    EndDragLog* endDrags = nullptr;
};

TEST_F(DraggableMobileTest, APauseDuringADragEndsItOnceWithItsOwnRecord) {
    int finger = StartDrag();
    ASSERT_TRUE(draggable->ActiveDrag());
    // Copied before the pause, because the record is empty once the drag has ended.
    const PointerEvent remembered = *draggable->ActiveDrag();

    // No step comes before the checks: the end drag is sent during the call itself.
    world.SetPaused(true);
    ASSERT_EQ(endDrags->heard.size(), 1u);
    EXPECT_EQ(endDrags->heard[0].pointerId, finger);
    EXPECT_EQ(endDrags->heard[0].press, remembered.press);
    EXPECT_EQ(endDrags->heard[0].position, remembered.position);
    EXPECT_FALSE(draggable->ActiveDrag()) << "the base heard the end drag too";

    world.SetPaused(false);
    input.Release(finger);
    // Steps let the real release be handled, so a second end drag would have shown up by now.
    Step(2);
    EXPECT_EQ(endDrags->heard.size(), 1u) << "neither resuming nor the real release ends it again";
}

TEST_F(DraggableMobileTest, APauseWithNoDragInProgressSendsNothing) {
    world.SetPaused(true);
    world.SetPaused(false);
    EXPECT_TRUE(endDrags->heard.empty());

    int finger = StartDrag();
    input.Release(finger);
    Step();
    ASSERT_EQ(endDrags->heard.size(), 1u);
    // The release has already ended this drag and was heard once, so a pause now must find nothing
    // to end.
    world.SetPaused(true);
    EXPECT_EQ(endDrags->heard.size(), 1u) << "a drag that ended is not ended again";
}

} // namespace
