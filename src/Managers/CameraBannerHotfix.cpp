/*
 * Moves a camera by a fixed offset along its own axes when the banner flag turns on, and takes the
 * offset away when it turns off.
 */
#include "Managers/CameraBannerHotfix.h"

#include "Data/Settings/GameSettings.h"
#include "Engine/Scene/Transform.h"

REGISTER_COMPONENT(CameraBannerHotfix, Component);

void CameraBannerHotfix::Describe(Fields<CameraBannerHotfix>& fields) {
    fields.Add("_camera", &CameraBannerHotfix::_camera);
    fields.Add("_shiftForward", &CameraBannerHotfix::_shiftForward);
    fields.Add("_shiftUp", &CameraBannerHotfix::_shiftUp);
}

void CameraBannerHotfix::OnCreate() {
    FixCamera();
}

void CameraBannerHotfix::FixCamera() {
    Camera* camera = _camera.Get();
    if (!camera)
        return;
    bool isBannerActive = GameSettings::RequireInstance().IsBannerActive();
    // _isFixed holds the state already applied, so repeated calls with an unchanged flag do not
    // add the shift twice.
    if (isBannerActive == _isFixed)
        return;
    _isFixed = isBannerActive;
    Transform& transform = camera->GetTransform();
    // The shift follows the camera's present rotation, so it cancels out on return only if the
    // camera has not been turned in between.
    Vector3 shift = transform.Forward() * _shiftForward + transform.Up() * _shiftUp;
    transform.SetPosition(transform.Position() + (isBannerActive ? shift : -shift));
}
