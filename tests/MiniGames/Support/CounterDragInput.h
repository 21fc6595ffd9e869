#pragma once

#include "Engine/Math/Plane.h"
#include "Engine/Scene/Component.h"
#include "Items/Services/IItemDragInput.h"

/// The drag plane of the counters, y = 7.5, which a room reads to lay out its limits; it moves nothing.
class CounterDragInput : public Component, public IItemDragInput {
public:
    void Grab(Rigidbody&, Vector3, Vector3, bool) override {}
    void Move(Vector3) override {}
    void Free() override {}
    Plane ItemsDragPlane() override { return Plane(Vec3::Up, -7.5f); }
    PlaneDirection DragPlaneDirection() const override { return PlaneDirection::Floor; }
    std::span<const Vector3> DragBounds() const override { return {}; }
    void SetActiveProcessor(int) override {}
    void SetGrabAnchor(float) override {}
    void ResetGrabAnchor() override {}
};
