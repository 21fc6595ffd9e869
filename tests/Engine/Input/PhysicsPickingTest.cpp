/*
 * Checks picking through real colliders: a camera with a PhysicsPicker casts rays from simulated
 * fingers, and Grip components write what reaches them to a shared journal. The fixture builds the
 * camera and event objects, and the test adds goods that each have a solid box and a larger
 * trigger sphere. One long scenario follows a press from the hit through a drag to the release, so
 * each stage depends on the finger state left by the one before.
 */
#include "Engine/Input/Controls.h"
#include "Engine/Input/PhysicsPicker.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Support/TestWorld.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> journal;

class Grip : public Component,
             public IPointerDown,
             public IPointerUp,
             public IBeginDrag,
             public IDrag,
             public IEndDrag {
public:
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }

private:
    void Note(const char* what) { journal.push_back(Owner().Name() + ":" + what); }
};
REGISTER_COMPONENT(Grip, Component);

class PhysicsPickingTest : public TestWorld {
protected:
    PhysicsPickingTest() {
        // The journal is a global that outlives a fixture, so it is emptied before each test.
        journal.clear();
        camera.AddComponent<Camera>();
        camera.AddComponent<PhysicsPicker>();
    }

    /// A good with a solid box and a larger touch sphere that is a trigger, on a kinematic body.
    SceneObject& Good(const std::string& name, Vector3 position) {
        SceneObject& good = SceneObject::Create(name);
        good.GetTransform().SetPosition(position);
        // A kinematic body is not pulled down by gravity, so a good hangs at its given position
        // without a floor.
        good.AddComponent<Rigidbody>().SetKinematic(true);
        good.AddComponent<BoxCollider>();
        auto& touch = good.AddComponent<SphereCollider>();
        touch.SetRadius(1);
        touch.SetTrigger(true);
        good.AddComponent<Grip>();
        return good;
    }
    Vector2 OnScreen(Vector3 world) { return Vector2(camera.GetComponent<Camera>()->WorldToScreen(world)); }

    // These initialisers run in declaration order before the constructor body, so Controls is
    // installed before the PointerInput is created, and camera is already bound when the
    // constructor adds components to it.
    Controls& controls = Controls::Install(world);
    PointerInput& events = SceneObject::Create("Events").AddComponent<PointerInput>();
    SceneObject& camera = SceneObject::Create("Camera");
    SyntheticInput fingers;
};

TEST_F(PhysicsPickingTest, AFingerTakesTheNearestColliderTriggersIncludedAndKeepsItWhenItsCollidersGoOff) {
    SceneObject& apple = Good("Apple", Vector3(0, 0, 6));
    SceneObject& wall = SceneObject::Create("Wall");
    wall.GetTransform().SetPosition(Vector3(0, 0, 10));
    wall.AddComponent<BoxCollider>().SetSize(Vector3(20, 20, 1));
    wall.AddComponent<Grip>();
    Good("Pear", Vector3(0, 2, 6));

    // Seen from the origin, the ray through this point passes about 0.95 from the apple's centre
    // at (0, 0, 6). That is inside the touch sphere of radius 1 but beside the box, so a hit
    // proves that triggers count.
    Vector2 edge = OnScreen(Vector3(0.8f, 0, 5));
    int finger = fingers.Press(edge);
    Step();
    ASSERT_EQ(journal, (std::vector<std::string>{"Apple:down"})) << "the touch sphere reaches past the box";
    const PointerEvent* record = controls.Pointers().Record(finger);
    EXPECT_EQ(record->pressCamera.Get(), camera.GetComponent<Camera>());
    // The hit point lies on the surface of the touch sphere, one radius from its centre.
    EXPECT_NEAR(glm::length(record->worldPosition - Vector3(0, 0, 6)), 1.0f, 1e-3f);

    int second = fingers.Press(OnScreen(Vector3(0, 2, 6)));
    Step();
    fingers.Release(second);
    Step();
    EXPECT_EQ(journal.size(), 1u) << "a second finger takes no second good";

    // Once pressed, the apple receives its events through the press and no longer through the ray,
    // so drag and release must still arrive with its colliders off.
    for (auto* collider : apple.GetComponents<Collider>())
        collider->SetEnabled(false);
    fingers.Move(finger, edge + Vector2(0, 40));
    Step();
    fingers.Release(finger);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Apple:down", "Apple:begin", "Apple:drag", "Apple:up", "Apple:end"}));

    journal.clear();
    // The same screen point now reaches the wall, whose front face is at z = 9.5 behind the apple.
    // The first finger was released, so this one may take a world object.
    fingers.Press(edge);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Wall:down"})) << "with the good's colliders off the ray goes on";
}

} // namespace
