#pragma once

#include "Engine/Math/Plane.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <span>
#include <vector>

class Camera;

/// A plane and an outline on the screen inside which a good may be dragged. Worked out on first use and then kept,
/// also when the camera or the area moves; only Recalculate refreshes it. A plain area has a plane but no outline.
class DragArea : public Component {
public:
    static void Describe(Fields<DragArea>& fields);

    /// Through the world centre, facing the area's rotation applied to its plane direction.
    const Plane& GetPlane();
    /// The outline in the world.
    std::span<const Vector3> WorldBounds();
    /// The outline on the screen: x, y in pixels, z the depth from the camera.
    std::span<const Vector3> ScreenBounds();

    virtual void Recalculate();
    /// The area's world position plus its centre offset, which does not turn with the area.
    Vector3 GetWorldCenter() const;
    /// The camera of the room bound to the drag input, else the play camera; nullptr without either.
    Camera* GetCamera() const;

protected:
    /// The outline from points in the area's unscaled, turned space around its world centre.
    void CalculateWorldBounds(std::span<const Vector3> localCoords);
    /// Projects the world outline through GetCamera; left as it was without a camera.
    void CalculateScreenBounds();

    Vector3 _planeDirection{0, 0, 1}; ///< in the area's own space
    Vector3 _center{0};
    std::optional<Plane> DragPlane;
    std::vector<Vector3> WorldAreaBounds;
    std::vector<Vector3> ScreenAreaBounds;
};
