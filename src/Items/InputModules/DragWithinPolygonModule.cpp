/*
 * Pauses the good's collisions when a drag begins, and pulls a screen point outside an outline to
 * the closest point on its edges before the inherited cast onto a plane.
 */
#include "Items/InputModules/DragWithinPolygonModule.h"

#include "Engine/Math/Scalar.h"
#include "Items/InputModules/CollisionsPause.h"
#include "Items/Item.h"
#include "Utilities/Extensions/VectorExtensions.h"

REGISTER_COMPONENT(DragWithinPolygonModule, SimpleDragModule);

void DragWithinPolygonModule::OnItemDragBegan(Item& item, PointerEvent& eventData) {
    SimpleDragModule::OnItemDragBegan(item, eventData);
    Item* own = GetItem();
    if (!own)
        return;
    PauseCollisions(*own, *this, CollisionPause);
}

Vector3 DragWithinPolygonModule::CalculateDragPoint(Vector3 touchPosition, std::span<const Vector3> screenPolygon,
                                                    const Plane& plane) {
    Vector3 point = touchPosition;
    if (!Quib::Extensions::IsInPolygon(point, screenPolygon)) {
        float nearest = Infinity;
        for (size_t i = 0; i < screenPolygon.size(); ++i) {
            const Vector3& from = screenPolygon[i];
            // The modulo closes the outline: with four corners, the last edge runs from corner 3
            // to corner 0.
            const Vector3& to = screenPolygon[(i + 1) % screenPolygon.size()];
            const Vector3 onEdge = Quib::Extensions::ClosestPointOnLine(touchPosition, from, to);
            const float distance = Distance(onEdge, touchPosition);
            // Distances are measured from the original touch, and the first of equally near edges
            // wins.
            if (distance < nearest) {
                nearest = distance;
                point = onEdge;
            }
        }
    }
    return CalculateDragPoint(Vector3(point.x, point.y, 0), plane);
}
