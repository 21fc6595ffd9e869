/*
 * Makes sure a camera exists, keeping one already set in _camera, and sizes its view. Orthographic
 * size is half the visible height, so a screen height of 1080 gives 540.
 */
#include "Framework/UI/UiCamera.h"

#include "Engine/Rendering/GameScreen.h"

REGISTER_COMPONENT(ZorvTools::Singleton<ZorvTools::UiCamera>, Component);
REGISTER_COMPONENT(ZorvTools::UiCamera, ZorvTools::Singleton<ZorvTools::UiCamera>);

namespace ZorvTools {

void UiCamera::Describe(Fields<UiCamera>& fields) {
    fields.Add("_camera", &UiCamera::_camera);
}

void UiCamera::OnCreate() {
    if (!_camera.Get()) {
        ::Camera* camera = Owner().GetComponent<::Camera>();
        _camera = camera ? camera : &Owner().AddComponent<::Camera>();
    }
    _camera->SetOrthographicSize(float(GameScreen::Height) / 2.0f);
}

} // namespace ZorvTools
