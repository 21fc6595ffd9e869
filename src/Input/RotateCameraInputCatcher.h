#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Framework/Singletons/Singleton.h"

/// Orbits the play camera around a target while a finger drags over this object, easing out after the finger
/// stops. For test scenes, tuned from the developer console.
class RotateCameraInputCatcher : public ZorvTools::Singleton<RotateCameraInputCatcher>, public IDrag {
public:
    static void Describe(Fields<RotateCameraInputCatcher>& fields);

    /// Degrees of pitch.
    float YMinLimit() const { return _yMinLimit; }
    void SetYMinLimit(float degrees) { _yMinLimit = degrees; }
    float YMaxLimit() const { return _yMaxLimit; }
    void SetYMaxLimit(float degrees) { _yMaxLimit = degrees; }
    /// Degrees per pixel of drag.
    float XSpeed() const { return _xSpeed; }
    void SetXSpeed(float speed) { _xSpeed = speed; }
    float YSpeed() const { return _ySpeed; }
    void SetYSpeed(float speed) { _ySpeed = speed; }
    /// Per second: how fast the spin dies down.
    float SmoothTime() const { return _smoothTime; }
    void SetSmoothTime(float rate) { _smoothTime = rate; }

    /// angle brought within -360..360 by one turn, then clamped to min..max.
    static float ClampAngle(float angle, float min, float max);

    void OnDrag(PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Ref<Transform> _target;
    float _yMinLimit = 24;
    float _yMaxLimit = 80;
    Ref<Transform> _camera;
    Vector3 _distance{0}; ///< the camera's offset from the target before turning
    float _rotationYAxis = 0; ///< degrees
    float _rotationXAxis = 0;
    float _velocityX = 0;
    float _velocityY = 0;
    float _xSpeed = 0.05f;
    float _ySpeed = 0.07f;
    float _smoothTime = 10;
};
