#pragma once

#include "Engine/Input/Controls.h"
#include "Engine/Input/PhysicsPicker.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Items/Support/ItemsTestWorld.h"
#include "Items/Support/TestPlayCamera.h"

/// A floor at y = 0, a camera above it looking down along +x as table cameras do, the pointer events, and fingers.
class TableWorld : public ItemsTestWorld {
protected:
    TableWorld() {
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
    }

    Vector2 ScreenOf(Vector3 world) const { return Vector2(camera->WorldToScreen(world)); }

    /// Presses a finger on from and moves it in steps to to, one step a frame; the finger stays down.
    int PressAndMove(Vector3 from, Vector3 to, int steps) {
        int id = finger.Press(ScreenOf(from));
        Step();
        for (int i = 1; i <= steps; ++i) {
            finger.Move(id, ScreenOf(glm::mix(from, to, float(i) / float(steps))));
            Step();
        }
        return id;
    }

    Ref<Camera> camera;
    SyntheticInput finger;
};
