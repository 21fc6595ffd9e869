#pragma once

#include "Items/InputModules/DragBaseModule.h"

/// Drags its good on the items drag plane, shifted by a designer offset.
class SimpleDragModule : public DragBaseModule {
public:
    static void Describe(Fields<SimpleDragModule>& fields);

    Vector3 DragPositionShift() const { return _dragPositionShift; }
    void SetDragPositionShift(Vector3 shift) { _dragPositionShift = shift; }

    using DragBaseModule::CalculateDragPoint;
    Vector3 CalculateDragPoint(Vector3 touchPosition) override;
    /// The plane point plus the shift, also when the ray misses the plane.
    Vector3 CalculateDragPoint(Vector3 touchPosition, const Plane& plane) override;

private:
    Vector3 _dragPositionShift{0};
};
