/*
 * Feeds the input service's drag bounds and drag plane to the inherited outline clamp; without
 * that service the point is cast unclamped.
 */
#include "Items/InputModules/DragWithinRoomModule.h"

#include "Items/Services/IItemDragInput.h"

REGISTER_COMPONENT(DragWithinRoomModule, DragWithinPolygonModule);

Vector3 DragWithinRoomModule::CalculateDragPoint(Vector3 touchPosition) {
    IItemDragInput* input = IItemDragInput::Instance();
    if (!input)
        return SimpleDragModule::CalculateDragPoint(touchPosition);
    return CalculateDragPoint(touchPosition, input->DragBounds(), input->ItemsDragPlane());
}
