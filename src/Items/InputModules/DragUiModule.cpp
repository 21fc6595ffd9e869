/*
 * Fixes a drag plane when a drag begins, through the good's position and facing back along the
 * camera's forward axis, then casts touch points onto that stored plane.
 */
#include "Items/InputModules/DragUiModule.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Items/Services/IPlayCamera.h"

REGISTER_COMPONENT(DragUiModule, DragBaseModule);

void DragUiModule::OnItemDragBegan(Item& item, PointerEvent& eventData) {
    IPlayCamera* playCamera = IPlayCamera::Instance();
    // Without a play camera the plane keeps its last value.
    if (Camera* camera = playCamera ? playCamera->GetCamera() : nullptr)
        _dragPlane = Plane(-camera->GetTransform().Forward(), GetTransform().Position());
    DragBaseModule::OnItemDragBegan(item, eventData);
}

Vector3 DragUiModule::CalculateDragPoint(Vector3 touchPosition) {
    return DragBaseModule::CalculateDragPoint(touchPosition, _dragPlane);
}
