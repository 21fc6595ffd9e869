/*
 * Drags a dynamic sphere across a floor into a trigger box with one simulated finger and checks
 * the order of the pointer and trigger callbacks. The press starts from the apple's projected
 * screen position, the drag handler turns each pointer position back into a point on the ground
 * plane, and physics then reports the overlap to the box. Pointer and trigger handlers append to
 * one shared list, so a single comparison shows how the two systems interleave.
 */
#include "Engine/Input/Controls.h"
#include "Engine/Input/PhysicsPicker.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Math/Plane.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Support/TestWorld.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> events;

/// Carries its body along the drag plane under the finger, as a good on a table is carried.
class Carried : public Component, public IPointerDown, public IBeginDrag, public IDrag, public IEndDrag {
public:
    void OnPointerDown(PointerEvent&) override { events.push_back("down"); }
    void OnBeginDrag(PointerEvent&) override {
        events.push_back("begin drag");
        GetComponent<Rigidbody>()->SetKinematic(true);
    }
    void OnDrag(PointerEvent& event) override {
        // A run of drags is folded into one entry, so the result does not depend on the number of
        // frames moved. A drag after "enter Apple" is written again. Calling back() needs a
        // non-empty list, which the begin drag entry guarantees.
        if (events.back() != "drag")
            events.push_back("drag");
        // The ray meets the plane y = 0, not the height the test aims at. Aiming at (3, 0.3, 0)
        // from (0, 10, -6) lands near x = 3.09, z = 0.19. When the raycast gives no distance, the
        // body stays put.
        Ray ray = event.pressCamera->ScreenRay(event.position);
        if (auto distance = Plane(Vec3::Up, Vector3(0, 0, 0)).Raycast(ray))
            GetComponent<Rigidbody>()->MovePosition(ray.GetPoint(*distance));
    }
    void OnEndDrag(PointerEvent&) override {
        events.push_back("end drag");
        Rigidbody& body = *GetComponent<Rigidbody>();
        // The body returns to the simulation with zero velocity, so that it stays where the finger
        // let go.
        body.SetKinematic(false);
        body.SetVelocity(Vector3(0));
    }
};
REGISTER_COMPONENT(Carried, Component);

class Catcher : public Component {
protected:
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Owner().Name()); }
};
REGISTER_COMPONENT(Catcher, Component);

class DragIntoTriggerTest : public TestWorld {};

TEST_F(DragIntoTriggerTest, AFingerDragsARealBodyIntoABoxAndTheEventsComeInOrder) {
    events.clear();
    Controls::Install(world);
    SceneObject::Create("Events").AddComponent<PointerInput>();
    SceneObject& eye = SceneObject::Create("Camera");
    eye.GetTransform().SetPosition({0, 10, -6});
    eye.GetTransform().LookAt({0, 0, 0});
    Camera& camera = eye.AddComponent<Camera>();
    eye.AddComponent<PhysicsPicker>();

    SceneObject& floor = SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});

    SceneObject& apple = SceneObject::Create("Apple");
    apple.GetTransform().SetPosition({-3, 0.3f, 0});
    apple.AddComponent<Rigidbody>();
    apple.AddComponent<SphereCollider>().SetRadius(0.3f);
    apple.AddComponent<Carried>();

    SceneObject& box = SceneObject::Create("Box");
    box.GetTransform().SetPosition({3, 0.6f, 0});
    auto& inside = box.AddComponent<BoxCollider>();
    inside.SetSize({3, 1, 3});
    inside.SetTrigger(true);
    box.AddComponent<Catcher>();
    StepSeconds(0.5);

    SyntheticInput finger;
    int id = finger.Press(Vector2(camera.WorldToScreen(apple.GetTransform().Position())));
    Step();
    // Twenty steps cover 6 units, 0.3 per frame. The trigger spans x from 1.5 to 4.5, so the apple
    // enters during the drag and is still inside at the end, which is why no exit is expected.
    for (int i = 1; i <= 20; ++i) {
        Vector3 along = glm::mix(Vector3(-3, 0.3f, 0), Vector3(3, 0.3f, 0), i / 20.0f);
        finger.Move(id, Vector2(camera.WorldToScreen(along)));
        Step();
    }
    finger.Release(id);
    StepSeconds(0.5);

    EXPECT_EQ(events, (std::vector<std::string>{"down", "begin drag", "drag", "enter Apple", "drag", "end drag"}));
    EXPECT_NEAR(apple.GetTransform().Position().x, 3, 0.5f);
}

} // namespace
