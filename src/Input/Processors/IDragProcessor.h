#pragma once

#include "Engine/Math/Vector.h"

class Rigidbody;

/// One way of moving a held good: the drag input manager hands it the pointer's points and relays the physics step
/// to it while it is the active one. Plain objects, owned by the manager.
class IDragProcessor {
public:
    virtual ~IDragProcessor() = default;

    /// It became the active processor.
    virtual void Init() = 0;
    /// Another became active, or the manager was switched off.
    virtual void Deinit() = 0;
    /// position: the drag point on the drag plane; grabPoint: where the pointer's ray hit the good.
    virtual void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint) = 0;
    /// The drag's new point on the plane.
    virtual void Move(Vector3 position) = 0;
    virtual void Free() = 0;
    /// Each physics step of 0.02 s while active.
    virtual void PhysicsStep() = 0;
};
