/*
 * Turns a touch into a drag point held within the area's screen bounds and placed on the area's
 * plane, using the inherited three-argument overload for the geometry.
 */
#include "MiniGames/TrashRoom/BowDragModule.h"

#include "Input/Areas/DragBowArea.h"

REGISTER_COMPONENT(BowDragModule, DragWithinPolygonModule);

void BowDragModule::Describe(Fields<BowDragModule>& fields) {
    fields.Add("_dragArea", &BowDragModule::_dragArea);
}

Vector3 BowDragModule::CalculateDragPoint(Vector3 touchPosition) {
    DragBowArea* area = _dragArea.Get();
    if (!area)
        return SimpleDragModule::CalculateDragPoint(touchPosition);
    const Plane plane = area->GetPlane();
    return CalculateDragPoint(touchPosition, area->ScreenBounds(), plane);
}
