#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/Dragging/DraggableExtensions.h"

namespace ZorvTools {

/// Passes the drags of its object on to handlers that can vote to cancel each phase. The votes are only recorded:
/// the drag itself goes on, and whoever reads the flags decides what a cancelled phase means.
class Draggable : public Component, public IBeginDrag, public IDrag, public IEndDrag {
public:
    DragHandlers DragBegan;
    DragHandlers Dragged;
    DragHandlers DragEnded;

    /// The vote of the latest call of each phase.
    bool IsDragBeganCancelled = false;
    bool IsDraggedCancelled = false;
    bool IsDragEndedCancelled = false;

    void OnBeginDrag(PointerEvent& eventData) override;
    void OnDrag(PointerEvent& eventData) override;
    void OnEndDrag(PointerEvent& eventData) override;
};

} // namespace ZorvTools
