/*
 * Passes a good's drag events to the shared drag input as grab, move and free. The screen position
 * goes through the virtual CalculateDragPoint on the way, which is where derived modules choose
 * the world point. Each handler looks the input up again and does nothing if it is gone.
 */
#include "Items/InputModules/DragBaseModule.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/World.h"
#include "Items/Actions/TakeDropAction.h"
#include "Items/Item.h"
#include "Items/Services/IItemDragInput.h"
#include "Items/Services/IPlayCamera.h"

REGISTER_COMPONENT(DragBaseModule, InputItemModule);

namespace {

Vector3 ScreenPoint(const PointerEvent& eventData) {
    return Vector3(eventData.position, 0);
}

} // namespace

void DragBaseModule::OnCreate() {
    if (!IItemDragInput::Instance()) {
        Destroy(*this);
        return;
    }
    InputItemModule::OnCreate();
}

void DragBaseModule::OnItemDragBegan(Item&, PointerEvent& eventData) {
    IItemDragInput* input = IItemDragInput::Instance();
    Item* item = GetItem();
    if (!input || !item)
        return;
    const bool muteFeedback = item->IsModuleExists<TakeDropAction>(true);
    // The grab gets both the mapped drag point and the event's own world position.
    input->Grab(*item->GetRigidbody(), CalculateDragPoint(ScreenPoint(eventData)), eventData.worldPosition,
                muteFeedback);
}

void DragBaseModule::OnItemDragged(Item&, PointerEvent& eventData) {
    if (IItemDragInput* input = IItemDragInput::Instance())
        input->Move(CalculateDragPoint(ScreenPoint(eventData)));
}

void DragBaseModule::OnItemDragEnded(Item&, PointerEvent&) {
    if (IItemDragInput* input = IItemDragInput::Instance())
        input->Free();
}

void DragBaseModule::ForceGrab(PointerEvent& eventData) {
    if (Item* item = GetItem())
        OnItemDragBegan(*item, eventData);
}

Vector3 DragBaseModule::CalculateDragPoint(Vector3) {
    return Vector3(0);
}

Vector3 DragBaseModule::CalculateDragPoint(Vector3 touchPosition, const Plane& plane) {
    IPlayCamera* playCamera = IPlayCamera::Instance();
    Camera* camera = playCamera ? playCamera->GetCamera() : nullptr;
    if (!camera)
        return Vector3(0);
    const Ray ray = camera->ScreenRay(Vector2(touchPosition));
    const float along = Dot(ray.Direction(), plane.normal);
    // A ray almost parallel to the plane would make the division below blow up.
    if (Approximately(along, 0))
        return Vector3(0);
    // The height above the plane divided by the ray's approach to it. From 10 units above a floor
    // with its normal up, a ray with along -0.5 gives -10 / -0.5 = 20 units; with along 0.5 it
    // gives -20, behind the camera, and the zero vector is returned.
    const float distance = -plane.GetDistanceToPoint(ray.Origin()) / along;
    return distance > 0 ? ray.GetPoint(distance) : Vector3(0);
}
