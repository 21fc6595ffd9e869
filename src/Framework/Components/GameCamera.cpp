/*
 * Sets the camera's field of view and orthographic size once, when the component is created, by
 * comparing the screen's shape with the reference screen's. Each value applied is also announced
 * through its event, so listeners must subscribe before creation to hear it.
 */
#include "Framework/Components/GameCamera.h"

#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

REGISTER_COMPONENT(ZorvTools::Singleton<ZorvTools::GameCamera>, Component);
REGISTER_COMPONENT(ZorvTools::GameCamera, ZorvTools::Singleton<ZorvTools::GameCamera>);

namespace ZorvTools {

void GameCamera::Describe(Fields<GameCamera>& fields) {
    fields.Add("_camera", &GameCamera::_camera);
    fields.Add("_referenceWidth", &GameCamera::_referenceWidth);
    fields.Add("_referenceHeight", &GameCamera::_referenceHeight);
    fields.Add("_horizontalFov", &GameCamera::_horizontalFov);
    fields.Add("_orthographicSize", &GameCamera::_orthographicSize);
}

float GameCamera::CalculateVerticalFov(float horizontalFov, float aspect) {
    // The tangents of the half angles are in the ratio of the aspect: 90 degrees across at aspect
    // 0.5 gives 2 * atan(1 / 0.5), about 126.9 degrees.
    return glm::degrees(2 * std::atan(std::tan(glm::radians(horizontalFov) / 2) / aspect));
}

float GameCamera::CalculateHorizontalFov(float verticalFov, float aspect) {
    return glm::degrees(2 * std::atan(std::tan(glm::radians(verticalFov) / 2) * aspect));
}

void GameCamera::StoreHorizontalFovFromCamera() {
    if (Camera* camera = _camera.Get())
        _horizontalFov = CalculateHorizontalFov(camera->FieldOfView(), camera->Aspect());
}

void GameCamera::OnCreate() {
    // A camera is found or added first because both Apply methods use it without a null test.
    if (!_camera) {
        Camera* own = GetComponent<Camera>();
        _camera = own ? own : &Owner().AddComponent<Camera>();
    }
    ApplyFov();
    ApplyOrthographicSize();
}

void GameCamera::ApplyFov() {
    float screenAspect = float(GameScreen::Width) / float(GameScreen::Height);
    // With the default reference of 0.5625, a wider screen keeps the camera's own field of view
    // and FovChanged is not raised.
    if (screenAspect > ReferenceScreenSize())
        return;
    float fov = CalculateVerticalFov(_horizontalFov, _camera->Aspect());
    _camera->SetFieldOfView(fov);
    FovChanged.Raise(fov);
}

void GameCamera::ApplyOrthographicSize() {
    // Keeps size times aspect at the reference value on wider screens: 1200 by 1920 gives 4 *
    // 0.5625 * 1920 / 1200 = 3.6. On narrower ones the product exceeds 4, so min keeps 4.
    float size = std::min(_orthographicSize,
                          _orthographicSize * ReferenceScreenSize() * float(GameScreen::Height) / GameScreen::Width);
    _camera->SetOrthographicSize(size);
    OrthographicSizeChanged.Raise(size);
}

} // namespace ZorvTools
