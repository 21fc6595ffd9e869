/*
 * Orbits the play camera around a target with inertia. OnStart reads the camera's angles and its
 * distance from the target, OnDrag adds pointer movement to two velocities, and OnLateUpdate turns
 * these into angles, places the camera and lets the velocities fade. Without a camera or a target
 * the view stays as it is.
 */
#include "Input/RotateCameraInputCatcher.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Items/Services/IPlayCamera.h"

REGISTER_COMPONENT(ZorvTools::Singleton<RotateCameraInputCatcher>, Component);
REGISTER_COMPONENT(RotateCameraInputCatcher, ZorvTools::Singleton<RotateCameraInputCatcher>);

void RotateCameraInputCatcher::Describe(Fields<RotateCameraInputCatcher>& fields) {
    fields.Add("_target", &RotateCameraInputCatcher::_target);
    fields.Add("_yMinLimit", &RotateCameraInputCatcher::_yMinLimit);
    fields.Add("_yMaxLimit", &RotateCameraInputCatcher::_yMaxLimit);
}

// Takes off at most one full turn before clamping: 370 becomes 10 and -370 becomes -10, but 730
// becomes 370 and ends at max.
float RotateCameraInputCatcher::ClampAngle(float angle, float min, float max) {
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    return Clamp(angle, min, max);
}

void RotateCameraInputCatcher::OnStart() {
    IPlayCamera* play = IPlayCamera::Instance();
    Camera* camera = play ? play->GetCamera() : nullptr;
    if (!camera)
        return;
    Transform& eye = camera->GetTransform();
    _camera = &eye;
    const Vector3 angles = eye.EulerAngles();
    // Zero counts as not set; a yaw given beforehand is kept.
    if (_rotationYAxis == 0)
        _rotationYAxis = angles.y;
    _rotationXAxis = angles.x;
    // Negative z puts the camera behind the target along its own view, so it looks at the target
    // after any rotation.
    if (const Transform* target = _target.Get())
        _distance = Vector3(0, 0, -Distance(eye.Position(), target->Position()));
}

void RotateCameraInputCatcher::OnDrag(PointerEvent& event) {
    // Adds up, as several drag events may arrive before the next frame uses them.
    _velocityX += _xSpeed * event.delta.x;
    _velocityY += _ySpeed * event.delta.y;
}

void RotateCameraInputCatcher::OnLateUpdate() {
    const Transform* target = _target.Get();
    Transform* eye = _camera.Get();
    if (!target || !eye)
        return;
    _rotationYAxis += _velocityX;
    // Pitch is limited so that the camera cannot tip past the set angles, while yaw turns freely.
    _rotationXAxis = ClampAngle(_rotationXAxis - _velocityY, _yMinLimit, _yMaxLimit);
    const Quaternion rotation = Euler(_rotationXAxis, _rotationYAxis, 0);
    eye->SetRotation(rotation);
    eye->SetPosition(target->Position() + rotation * _distance);
    // The share lost in this frame: 0.02 s with a smoothing of 5 takes 0.1 of the speed. The limit
    // of 1 keeps a long frame from reversing the motion.
    const float decay = Clamp01(Time::Delta() * _smoothTime);
    _velocityX -= _velocityX * decay;
    _velocityY -= _velocityY * decay;
}
