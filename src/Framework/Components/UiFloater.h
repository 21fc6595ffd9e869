#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace ZorvTools {

/// Floats its object idly about its parent's origin while enabled: the local x eases towards a random point on a
/// circle of _radius and, once there, towards the next; the local y follows the same points a fifth of a move
/// later. Disabling stops it where it is.
class UiFloater : public Component {
public:
    static void Describe(Fields<UiFloater>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveHorizontally();
    void MoveVertically();

    float _radius = 7;
    float _time = 2; ///< seconds of each move
    Vector2 _point{0};
    RoutineHandle _verticalStart;
};

} // namespace ZorvTools
