#pragma once

#include "Engine/Rendering/Camera.h"

/// Keeps the field of view of the camera on its object equal to the game camera's.
class GameCameraFovSync : public Component {
public:
    /// Degrees, vertical.
    void ApplyFov(float fov);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<Camera> _camera;
};
