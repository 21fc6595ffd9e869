#pragma once

#include "Engine/Scene/Transform.h"

namespace ZorvTools {

/// Turns a transform steadily about its own axes, in unscaled time so that it keeps turning while the game is
/// paused, and can put it back as it was: the rotating preview of a good in a shop view.
class Rotator3D : public Component {
public:
    static void Describe(Fields<Rotator3D>& fields);

    /// Turns target from now on, and remembers its current local rotation as the one to go back to.
    void SetTarget(Transform& target);
    Transform* Target() const { return _target.Get(); }
    /// Nothing while already turning.
    void StartRotation();
    /// With resetToDefault, the target goes back to the remembered rotation; nothing while not turning.
    void StopRotation(bool resetToDefault);
    bool IsRotating() const { return _rotation.IsRunning(); }

protected:
    void OnCreate() override;

private:
    Routine Rotate();
    void RememberDefault();

    Vector3 _axes{0, 1, 0};
    float _angularSpeed = 45; ///< degrees per second
    Ref<Transform> _target;
    bool _isRotationSet = false;
    Quaternion _defaultRotation{1, 0, 0, 0};
    RoutineHandle _rotation;
};

} // namespace ZorvTools
