#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Items/Services/IPlayCamera.h"

/// The play camera controller's part that goods use, on the object of a real camera.
class TestPlayCamera : public Component, public IPlayCamera {
public:
    Camera* GetCamera() const override { return GetComponent<Camera>(); }
    void SetUpColliderAsFullscreenDrag(Collider& trigger) override {
        Transform& eye = GetTransform();
        trigger.GetTransform().SetPosition(eye.Position() + eye.Forward() * 10.0f);
        trigger.GetTransform().SetRotation(eye.Rotation());
    }
};
