/*
 * Turns a target transform a little each frame from a routine that StartRotation launches and
 * StopRotation ends. The target is the component's own transform until SetTarget replaces it, and
 * either choice captures the rotation that a resetting stop restores. The routine handle doubles
 * as the record of whether it is turning.
 */
#include "Framework/Components/Rotator3D.h"

#include "Engine/Scene/World.h"

namespace ZorvTools {

REGISTER_COMPONENT(Rotator3D, Component);

void Rotator3D::Describe(Fields<Rotator3D>& fields) {
    fields.Add("_axes", &Rotator3D::_axes);
    fields.Add("_angularSpeed", &Rotator3D::_angularSpeed);
}

void Rotator3D::OnCreate() {
    _target = &GetTransform();
    RememberDefault();
}

void Rotator3D::SetTarget(Transform& target) {
    _target = &target;
    RememberDefault();
}

void Rotator3D::StartRotation() {
    if (IsRotating())
        return;
    if (!_isRotationSet)
        RememberDefault();
    _rotation = StartRoutine(Rotate());
}

void Rotator3D::StopRotation(bool resetToDefault) {
    if (!IsRotating())
        return;
    StopRoutine(_rotation);
    _rotation = {};
    if (resetToDefault)
        if (Transform* target = _target.Get())
            target->SetLocalRotation(_defaultRotation);
}

Routine Rotator3D::Rotate() {
    while (true) {
        co_await NextFrame();
        // Looked up anew each frame: a frame without a target turns nothing while the routine runs
        // on. At 45 degrees per second, a frame of 0.02 s turns it by 0.9 degrees.
        if (Transform* target = _target.Get())
            target->Rotate(_axes * (_angularSpeed * Time::UnscaledDelta()), Space::Self);
    }
}

void Rotator3D::RememberDefault() {
    if (Transform* target = _target.Get()) {
        _defaultRotation = target->LocalRotation();
        _isRotationSet = true;
    }
}

} // namespace ZorvTools
