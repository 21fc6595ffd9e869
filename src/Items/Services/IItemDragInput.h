#pragma once

#include "Engine/Math/Plane.h"

#include <cstdint>
#include <span>

class Rigidbody;

/// What the drag modules of goods need of the scene's drag input manager: it moves the grabbed body towards the
/// points it is given, on the items drag plane, with its active drag processor. The manager is a component of the
/// loaded scenes that implements this.
class IItemDragInput {
public:
    /// Indices of the manager's drag processors.
    static constexpr int TouchPointProcessor = 0;
    static constexpr int AnchoredProcessor = 1;

    /// What the items drag plane faces.
    enum class PlaneDirection : int32_t {
        Floor = 0, ///< a level plane at the drag-plane height
        Camera = 1, ///< a plane facing the bound camera, in front of it
    };

    virtual ~IItemDragInput() = default;

    /// Starts a drag of body towards position (a world point on the drag plane); grabPoint is where the pointer's ray
    /// hit the good. Plays the item grab feedback unless muteFeedback.
    virtual void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint, bool muteFeedback) = 0;
    /// The drag's new world point.
    virtual void Move(Vector3 position) = 0;
    /// Ends the drag and plays the item release feedback.
    virtual void Free() = 0;

    /// The plane that dragged goods move on.
    virtual Plane ItemsDragPlane() = 0;
    virtual PlaneDirection DragPlaneDirection() const = 0;
    /// The room's four drag limits on the screen (x, y in pixels, z the depth from the camera): top left, bottom left,
    /// bottom right, top right. Empty before a room is bound.
    virtual std::span<const Vector3> DragBounds() const = 0;

    /// Makes the processor at index the active one; an index out of range changes nothing.
    virtual void SetActiveProcessor(int index) = 0;
    /// World units that every moved point is lifted by.
    virtual void SetGrabAnchor(float anchor) = 0;
    virtual void ResetGrabAnchor() = 0;

    /// The manager of the loaded scenes, or nullptr.
    static IItemDragInput* Instance();
};
