#pragma once

#include "Engine/Rendering/Camera.h"

/// Keeps the scene's fog out of its camera's picture while other cameras still draw it.
class CameraFogModule : public Component {
public:
    static void Describe(Fields<CameraFogModule>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BeforeDraw(Camera& camera);
    void AfterDraw(Camera& camera);

    bool _fogEnabled = false;
    Ref<Camera> _camera;
};
