/*
 * Turns its object toward the camera on each late update, looking the camera up on demand and
 * keeping it for later frames.
 */
#include "Utilities/Components/SpriteCameraFollower.h"

#include "Engine/Scene/World.h"

REGISTER_COMPONENT(SpriteCameraFollower, Component);

void SpriteCameraFollower::Describe(Fields<SpriteCameraFollower>& fields) {
    fields.Add("_camera", &SpriteCameraFollower::_camera);
}

Camera* SpriteCameraFollower::GetCamera() {
    // The search runs only while _camera is empty; if no enabled camera has the main tag, it is
    // repeated on the next call.
    if (!_camera)
        for (Camera* camera : World::Current().FindAll<Camera>())
            if (camera->Enabled() && camera->Owner().CompareTag(MainCameraTag)) {
                _camera = camera;
                break;
            }
    return _camera.Get();
}

void SpriteCameraFollower::OnLateUpdate() {
    if (Camera* camera = GetCamera())
        GetTransform().LookAt(camera->GetTransform().Position(), Vec3::Down);
}
