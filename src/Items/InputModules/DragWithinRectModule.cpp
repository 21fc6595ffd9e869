/*
 * Confines a drag to the screen outline of the referenced rectangle and casts onto that
 * rectangle's own plane. It can also end the module's handling of a drag on request.
 */
#include "Items/InputModules/DragWithinRectModule.h"

#include "Input/Areas/DragRectArea.h"
#include "Items/Item.h"

REGISTER_COMPONENT(DragWithinRectModule, DragWithinPolygonModule);

void DragWithinRectModule::Describe(Fields<DragWithinRectModule>& fields) {
    fields.Add("_rect", &DragWithinRectModule::_rect);
}

Vector3 DragWithinRectModule::CalculateDragPoint(Vector3 touchPosition) {
    DragRectArea* rect = _rect.Get();
    if (!rect)
        return SimpleDragModule::CalculateDragPoint(touchPosition);
    const Plane plane = rect->GetPlane();
    return CalculateDragPoint(touchPosition, rect->ScreenBounds(), plane);
}

void DragWithinRectModule::ReleaseHandledItem() {
    Item* item = GetItem();
    if (!item || !item->IsDragging())
        return;
    // The blank event goes straight to this module's handler, not through the good's OnEndDrag,
    // which is what clears IsDragging and raises DragEnded.
    PointerEvent nothing;
    OnItemDragEnded(*item, nothing);
}
