#pragma once

#include "Engine/Input/Controls.h"
#include "Engine/Input/PhysicsPicker.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Input/QyInputManager.h"
#include "Input/Support/TestRoom.h"
#include "Items/Support/ItemsTestWorld.h"
#include "Items/Support/TestPlayCamera.h"

/// A table played with the real drag input: a floor at y = 0, a camera above it looking down along +x, the pointer
/// events, the drag input manager with its plane at the height of a resting good's centre, and fingers.
class DragTable : public ItemsTestWorld {
protected:
    static constexpr float RestHeight = 0.25f; ///< the centre of a good lying on the floor

    DragTable() {
        Controls::Install(world);
        SceneObject::Create("Events").AddComponent<PointerInput>();
        SceneObject& eye = SceneObject::Create("Camera");
        eye.GetTransform().SetPosition({-8, 10, 0});
        eye.GetTransform().LookAt({0, 0, 0});
        camera = &eye.AddComponent<Camera>();
        eye.AddComponent<PhysicsPicker>();
        eye.AddComponent<TestPlayCamera>();

        SceneObject& floor = SceneObject::Create("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({30, 1, 30});

        manager = &SceneObject::Create("DragInput").AddComponent<QyInputManager>();
        manager->SetDragPlaneShift(RestHeight);
    }

    Vector2 ScreenOf(Vector3 point) const { return Vector2(camera->WorldToScreen(point)); }
    Vector3 PositionOf(const Item& item) const { return item.GetTransform().Position(); }
    Rigidbody& BodyOf(const Item& item) const { return *item.GetRigidbody(); }

    /// Presses a finger on from and moves it in steps to to, one step a frame; the finger stays down.
    int DragFinger(Vector3 from, Vector3 to, int steps = 20) {
        int id = finger.Press(ScreenOf(from));
        Step();
        for (int i = 1; i <= steps; ++i) {
            finger.Move(id, ScreenOf(glm::mix(from, to, float(i) / float(steps))));
            Step();
        }
        return id;
    }

    Ref<Camera> camera;
    Ref<QyInputManager> manager;
    SyntheticInput finger;
};
