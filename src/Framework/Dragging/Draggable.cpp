/*
 * Hands each drag call to the handler list of its phase and overwrites that phase's flag with the
 * vote, which then stands until the same phase is called again.
 */
#include "Framework/Dragging/Draggable.h"

namespace ZorvTools {

REGISTER_COMPONENT(Draggable, Component);

void Draggable::OnBeginDrag(PointerEvent& eventData) {
    IsDragBeganCancelled = Invoke(DragBegan, eventData);
}

void Draggable::OnDrag(PointerEvent& eventData) {
    IsDraggedCancelled = Invoke(Dragged, eventData);
}

void Draggable::OnEndDrag(PointerEvent& eventData) {
    IsDragEndedCancelled = Invoke(DragEnded, eventData);
}

} // namespace ZorvTools
