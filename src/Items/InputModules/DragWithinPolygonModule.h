#pragma once

#include "Items/InputModules/SimpleDragModule.h"

#include <span>

/// Drags its good on a plane while keeping the finger's screen point inside an outline on the screen. A grabbed good
/// leaves its pile without kicking its neighbours: its collisions pause for a moment.
class DragWithinPolygonModule : public SimpleDragModule {
public:
    /// Seconds of scaled time without collisions after the grab.
    static constexpr float CollisionPause = 0.1f;

    void OnItemDragBegan(Item& item, PointerEvent& eventData) override;

    using SimpleDragModule::CalculateDragPoint;
    /// The screen point pulled onto the nearest point of the closed outline when it lies outside (by x and y; the
    /// outline's z is its depth), then cast onto plane with the shift. An empty outline leaves the point as it is.
    Vector3 CalculateDragPoint(Vector3 touchPosition, std::span<const Vector3> screenPolygon, const Plane& plane);
};
