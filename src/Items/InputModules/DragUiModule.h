#pragma once

#include "Items/InputModules/DragBaseModule.h"

/// Drags its good on a plane facing the play camera through where the good was at the grab, so that it stays at its
/// own depth in front of the camera.
class DragUiModule : public DragBaseModule {
public:
    void OnItemDragBegan(Item& item, PointerEvent& eventData) override;

    using DragBaseModule::CalculateDragPoint;
    Vector3 CalculateDragPoint(Vector3 touchPosition) override;

private:
    Plane _dragPlane;
};
