#include "Framework/Dragging/DraggableMobile.h"

#include "Engine/Scene/SceneObject.h"

namespace ZorvTools {

REGISTER_COMPONENT(DraggableMobile, Component);

void DraggableMobile::OnBeginDrag(PointerEvent& eventData) {
    _activeDrag = eventData;
}

void DraggableMobile::OnDrag(PointerEvent&) {}

void DraggableMobile::OnEndDrag(PointerEvent&) {
    _activeDrag.reset();
}

void DraggableMobile::OnPause(bool paused) {
    if (!paused || !_activeDrag)
        return;
    // A copy: the end-drag handlers clear the remembered record while they read it.
    PointerEvent record = *_activeDrag;
    SendPointerEvent(Owner(), PointerEventKind::EndDrag, record);
}

} // namespace ZorvTools
