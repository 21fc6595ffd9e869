#pragma once

#include "Engine/Input/Controls.h"
#include "Engine/Input/PhysicsPicker.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Items/Support/ItemsTestWorld.h"
#include "Items/Support/TestDragInput.h"
#include "Items/Support/TestPlayCamera.h"

/// A table to play on: a floor at y = 0, a camera above it looking down along +x as table cameras do, the pointer
/// events, the stand-in drag input on the plane y = 0.5, and fingers.
class PlayTable : public ItemsTestWorld {
protected:
    PlayTable() {
        Controls::Install(world);
        SceneObject::Create("Events").AddComponent<PointerInput>();
        SceneObject& eye = SceneObject::Create("Camera");
        eye.GetTransform().SetPosition({-8, 10, 0});
        eye.GetTransform().LookAt({0, 0, 0});
        camera = &eye.AddComponent<Camera>();
        eye.AddComponent<PhysicsPicker>();
        eye.AddComponent<TestPlayCamera>();
        input = &SceneObject::Create("DragInput").AddComponent<TestDragInput>();

        SceneObject& floor = SceneObject::Create("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({30, 1, 30});
    }

    Vector2 ScreenOf(Vector3 world) const { return Vector2(camera->WorldToScreen(world)); }
    Vector2 ScreenOf(const Item& item) const { return ScreenOf(item.GetTransform().Position()); }

    /// Presses a finger on from, moves it in steps to to (one step a frame) and lifts it unless told to keep it down.
    int DragFinger(Vector3 from, Vector3 to, int steps = 20, bool release = true) {
        int id = finger.Press(ScreenOf(from));
        Step();
        for (int i = 1; i <= steps; ++i) {
            finger.Move(id, ScreenOf(glm::mix(from, to, float(i) / float(steps))));
            Step();
        }
        if (release) {
            finger.Release(id);
            Step();
        }
        return id;
    }
    void Tap(Vector3 at) {
        int id = finger.Press(ScreenOf(at));
        Step();
        finger.Release(id);
        Step();
    }

    Ref<Camera> camera;
    Ref<TestDragInput> input;
    SyntheticInput finger;
};
