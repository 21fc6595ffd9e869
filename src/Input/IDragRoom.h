#pragma once

#include "Engine/Math/Vector.h"

#include <array>

class Camera;

/// What the drag input needs of a table's room: its view camera and the four world corners of the floor area in
/// which goods may be dragged. The shop's room component implements this.
class IDragRoom {
public:
    /// Indices into DragLimits.
    enum Corner { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };

    virtual ~IDragRoom() = default;

    /// The room's view camera; nullptr when it has none.
    virtual Camera* GetCamera() const = 0;
    /// Works out the drag limits from the camera's view of the floor; does nothing when they were worked out before
    /// and force is false.
    virtual void CalculateBounds(bool force) = 0;
    /// Removes what CalculateBounds built around the room; the drag limits keep their last values.
    virtual void ClearBounds() = 0;
    /// World corners of the drag limits, by Corner.
    virtual std::array<Vector3, 4> DragLimitCorners() const = 0;
};
