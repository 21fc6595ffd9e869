#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"

/// Turns its object each frame so that its forward axis points at a camera, with the world's down as the up hint.
class SpriteCameraFollower : public Component {
public:
    /// The tag of the camera taken when none is set.
    static constexpr const char* MainCameraTag = "MainCamera";

    static void Describe(Fields<SpriteCameraFollower>& fields);

    /// The camera faced: the one set, or else the first enabled camera on an active object tagged MainCameraTag,
    /// which is then kept. nullptr when there is none.
    virtual Camera* GetCamera();

protected:
    void OnLateUpdate() override;

private:
    Ref<Camera> _camera;
};
