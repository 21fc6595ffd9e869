#pragma once

#include "Engine/Math/Plane.h"
#include "Items/InputItemModule.h"

/// Drags its good with the scene's drag input manager: every pointer position becomes a world point, which the
/// manager moves the good's body towards. Kinds of drag module differ only in how they map a screen position to that
/// point. Without a drag input manager in the loaded scenes the module removes itself when created.
class DragBaseModule : public InputItemModule {
public:
    void OnItemDragBegan(Item& item, PointerEvent& eventData) override;
    void OnItemDragged(Item& item, PointerEvent& eventData) override;
    void OnItemDragEnded(Item& item, PointerEvent& eventData) override;

    /// Grabs the good as if a drag had begun with this record.
    void ForceGrab(PointerEvent& eventData);

    /// The world point for a screen position in pixels (z 0); the zero vector in the base.
    virtual Vector3 CalculateDragPoint(Vector3 touchPosition);
    /// Where the play camera's ray through the screen point meets plane, in front of the camera; the zero vector
    /// when the ray runs along the plane or meets it behind the camera.
    virtual Vector3 CalculateDragPoint(Vector3 touchPosition, const Plane& plane);

protected:
    void OnCreate() override;
};
