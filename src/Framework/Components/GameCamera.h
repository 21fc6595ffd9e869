#pragma once

#include "Engine/Rendering/Camera.h"
#include "Framework/Singletons/Singleton.h"

namespace ZorvTools {

/// Fits a camera to the screen: keeps the horizontal view of a reference screen on narrower ones, and shrinks an
/// orthographic view on wider ones. One per object, on an object with a camera.
class GameCamera : public Singleton<GameCamera> {
public:
    static void Describe(Fields<GameCamera>& fields);

    /// The camera's new vertical field of view, in degrees.
    Event<float> FovChanged;
    Event<float> OrthographicSizeChanged;

    Camera* GetCamera() const { return _camera.Get(); }
    /// Width over height of the reference screen.
    float ReferenceScreenSize() const { return _referenceWidth / _referenceHeight; }

    /// Degrees, from the horizontal field of view at a width-over-height aspect.
    static float CalculateVerticalFov(float horizontalFov, float aspect);
    static float CalculateHorizontalFov(float verticalFov, float aspect);
    /// Keeps as the horizontal field of view the one the camera has now.
    void StoreHorizontalFovFromCamera();

protected:
    void OnCreate() override;

private:
    void ApplyFov();
    void ApplyOrthographicSize();

    Ref<Camera> _camera;
    float _referenceWidth = 1080;
    float _referenceHeight = 1920;
    float _horizontalFov = 120; ///< degrees, 0.00001..179
    float _orthographicSize = 4;
};

} // namespace ZorvTools
