/*
 * Casts a touch onto a plane and adds a configured offset; the one-argument form only picks the
 * plane.
 */
#include "Items/InputModules/SimpleDragModule.h"

#include "Items/Services/IItemDragInput.h"

REGISTER_COMPONENT(SimpleDragModule, DragBaseModule);

void SimpleDragModule::Describe(Fields<SimpleDragModule>& fields) {
    fields.Add("_dragPositionShift", &SimpleDragModule::_dragPositionShift);
}

Vector3 SimpleDragModule::CalculateDragPoint(Vector3 touchPosition) {
    IItemDragInput* input = IItemDragInput::Instance();
    // The two-argument form is virtual, so an override of it takes effect here too.
    return CalculateDragPoint(touchPosition, input ? input->ItemsDragPlane() : Plane());
}

Vector3 SimpleDragModule::CalculateDragPoint(Vector3 touchPosition, const Plane& plane) {
    return DragBaseModule::CalculateDragPoint(touchPosition, plane) + _dragPositionShift;
}
