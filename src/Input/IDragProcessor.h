#pragma once

#include "Engine/Math/Vector.h"

class Rigidbody;

/// One way of moving a dragged good: the drag input manager hands it the grab, every new drag point and the release,
/// and calls it at every physics step while it is the active one.
class IDragProcessor {
public:
    virtual ~IDragProcessor() = default;

    /// When it becomes the active processor.
    virtual void Init() = 0;
    /// When another becomes active or the manager is switched off.
    virtual void Deinit() = 0;
    /// position is the drag point on the drag plane; grabPoint where the pointer's ray hit the good.
    virtual void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint) = 0;
    virtual void Move(Vector3 position) = 0;
    virtual void Free() = 0;
    virtual void PhysicsStep() = 0;
};
