/*
 * Toggles a good between its resting pose and an anchor in front of the player. OnCreate adds a
 * tap module, which calls DoThing, and a drag module and a large trigger collider, both off at
 * first. Take moves the good to Anchor, and the end of that move turns the drag module and the
 * trigger on. Drop turns them off, gives taps back and, if asked, moves the good to its cached
 * pose. Anchor should be set before Take, which reads it once as the move starts.
 */
#include "Items/Actions/TakeDropAction.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Items/InputModules/DoActionTapInvoker.h"
#include "Items/InputModules/SimpleDragModule.h"
#include "Items/Item.h"
#include "Items/Services/IItemDragInput.h"
#include "Items/Services/IPlayCamera.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_COMPONENT(TakeDropAction, ActionModule);

void TakeDropAction::Describe(Fields<TakeDropAction>& fields) {
    fields.Add("_dragRotation", &TakeDropAction::_dragRotation);
    fields.Hidden("_tapModule", &TakeDropAction::_tapModule);
    fields.Hidden("_dragModule", &TakeDropAction::_dragModule);
    fields.Hidden("_fullscreenDragTrigger", &TakeDropAction::_fullscreenDragTrigger);
}

// The lambdas run when a value is first needed, not here, where the object has no settled pose
// yet.
TakeDropAction::TakeDropAction()
    : _defaultPosition(ZorvTools::LazyValue<Vector3>::Create([this] { return GetTransform().Position(); })),
      _defaultRotation(ZorvTools::LazyValue<Quaternion>::Create([this] { return GetTransform().Rotation(); })) {}

void TakeDropAction::OnCreate() {
    ActionModule::OnCreate();
    // A tap module already in its field means the helpers exist; a second set would answer each
    // tap twice.
    if (_tapModule)
        return;
    CreateTapModule();
    CreateDragModule();
    CreateFullscreenDragTrigger();
}

void TakeDropAction::CreateTapModule() {
    DoActionTapInvoker& tap = Owner().AddComponent<DoActionTapInvoker>();
    tap.SetAcceptDragAttempt(true);
    tap.SetAction(this);
    _tapModule = &tap;
}

void TakeDropAction::CreateDragModule() {
    SimpleDragModule& drag = Owner().AddComponent<SimpleDragModule>();
    // Stays off until the take move ends, so a drag cannot pull at a good that is still on its
    // way.
    drag.SetEnabled(false);
    _dragModule = &drag;
}

void TakeDropAction::CreateFullscreenDragTrigger() {
    SceneObject& catcher = SceneObject::Create("DragTrigger");
    BoxCollider& box = catcher.AddComponent<BoxCollider>();
    box.SetSize(DragTriggerSize);
    catcher.GetTransform().SetParent(&GetTransform());
    Quib::Extensions::Reset(catcher.GetTransform());
    catcher.SetLayer(DragTriggerLayer);
    box.SetEnabled(false);
    _fullscreenDragTrigger = &box;
}

void TakeDropAction::OnEnable() {
    Item* item = GetItem();
    if (!item)
        return;
    item->DragBegan.Add(this, &TakeDropAction::OnItemDragBegan);
    item->Dragged.Add(this, &TakeDropAction::OnItemDragged);
    item->DragEnded.Add(this, &TakeDropAction::OnItemDragEnded);
}

void TakeDropAction::OnDisable() {
    Item* item = _item.Get();
    if (!item)
        return;
    item->DragBegan.Remove(this, &TakeDropAction::OnItemDragBegan);
    item->Dragged.Remove(this, &TakeDropAction::OnItemDragged);
    item->DragEnded.Remove(this, &TakeDropAction::OnItemDragEnded);
}

// The drag module's enabled state doubles as the sign that the good has arrived and may be
// dragged.
bool TakeDropAction::IsDragAllowed() const {
    const SimpleDragModule* drag = _dragModule.Get();
    return drag && drag->Enabled();
}

void TakeDropAction::CacheTransformIfNotYet() {
    _defaultPosition.InitializeIfRequired();
    _defaultRotation.InitializeIfRequired();
}

// Unlike CacheTransformIfNotYet, this replaces a pose that is already cached, so a later Drop
// returns the good to where it is now.
void TakeDropAction::ForceCacheTransform() {
    _defaultPosition.ForceUpdateValue();
    _defaultRotation.ForceUpdateValue();
}

void TakeDropAction::SetAnchor(Vector3 position) {
    IItemDragInput* input = IItemDragInput::Instance();
    const Plane plane = input ? input->ItemsDragPlane() : Plane();
    // Drops the position onto the drag plane by taking away its signed distance along the unit
    // normal. With normal (0, 1, 0) and distance -2, the point (3, 5, 1) is 3 above the plane and
    // becomes (3, 2, 1).
    Anchor = position - plane.normal * (Dot(plane.normal, position) + plane.distance);
}

void TakeDropAction::DoThing() {
    if (IsGrabbed)
        Drop(true);
    else
        Take();
}

void TakeDropAction::Take() {
    // The good is still where it rests; the put-down goes back there even when nobody cached the pose before.
    CacheTransformIfNotYet();
    IsGrabbed = true;
    _tapModule->SetAcceptDragAttempt(false);
    StartMove(Euler(_dragRotation), Anchor, TakeTime, true);
    Took.Raise(*this);
    Item::PlayGrabFeedback();
}

void TakeDropAction::Drop(bool isDropAnimation) {
    // Lets the end of a drag call this freely, even when the good was never taken or is already
    // down.
    if (!IsGrabbed)
        return;
    IsGrabbed = false;
    // The drag module's end-drag handler still runs when this is called from the good's end of drag: the event calls
    // every handler it had when the raise began, and that one frees the grab.
    if (SimpleDragModule* drag = _dragModule.Get())
        drag->SetEnabled(false);
    if (Collider* trigger = _fullscreenDragTrigger.Get())
        trigger->SetEnabled(false);
    // The start of a drag switched the tap module off, and without this the good could not be
    // taken again.
    _tapModule->SetEnabled(true);
    _tapModule->SetAcceptDragAttempt(true);
    if (isDropAnimation)
        StartMove(DefaultRotation(), DefaultPosition(), DropTime, false);
    Dropped.Raise(*this);
    Item::PlayReleaseFeedback();
}

void TakeDropAction::Lock() {
    _tapModule->SetEnabled(false);
}

// Runs when the take move completes; a take cut short by a new move does not get here.
void TakeDropAction::TakeAnimationCallback() {
    if (SimpleDragModule* drag = _dragModule.Get())
        drag->SetEnabled(true);
    Collider* trigger = _fullscreenDragTrigger.Get();
    if (!trigger)
        return;
    trigger->SetEnabled(true);
    if (IPlayCamera* camera = IPlayCamera::Instance())
        camera->SetUpColliderAsFullscreenDrag(*trigger);
}

void TakeDropAction::OnItemDragBegan(Item&, PointerEvent&) {
    if (!IsDragAllowed())
        return;
    // Off while dragging, so that letting go is not also read as a tap; Drop turns it on again.
    _tapModule->SetEnabled(false);
    _isDragging = true;
}

void TakeDropAction::OnItemDragged(Item& item, PointerEvent& eventData) {
    // Catches a drag that began while the good was still moving up and was refused then. On the
    // first drag event after arrival the drag module gets the begin it missed, and _isDragging
    // keeps this from happening twice.
    if (!IsDragAllowed() || _isDragging)
        return;
    _dragModule->OnItemDragBegan(item, eventData);
    OnItemDragBegan(item, eventData);
}

void TakeDropAction::OnItemDragEnded(Item&, PointerEvent&) {
    Drop(IsDropAnimationOnFree());
    // Cleared even when Drop did nothing, so the next drag starts afresh.
    _isDragging = false;
}

void TakeDropAction::StartMove(Quaternion rotation, Vector3 position, float seconds, bool isTake) {
    // Two moves must not drive the body at once. A drop during a take starts from wherever the
    // good is, and the stopped take never turns dragging on.
    StopRoutine(_moveRoutine);
    _moveRoutine = StartRoutine(MoveBody(rotation, position, seconds, isTake));
}

Routine TakeDropAction::MoveBody(Quaternion rotation, Vector3 position, float seconds, bool isTake) {
    Ref<Rigidbody> moved = GetItem()->GetRigidbody();
    const Quaternion startRotation = GetTransform().Rotation();
    const Vector3 startPosition = GetTransform().Position();
    float t = 0;
    while (t < seconds) {
        // Unscaled, so slowed game time does not stretch the move.
        t += Time::UnscaledDelta();
        const float left = 1 - Clamp01(t / seconds);
        // Eases out: halfway through the time, left is 0.5 and k is 0.75. The clamp makes k
        // exactly 1 on the last pass, so the move ends on the pose asked for.
        const float k = 1 - left * left;
        Rigidbody* body = moved.Get();
        // The body may be destroyed between frames; the move then ends without its callback.
        if (!body)
            co_return;
        body->MoveRotation(Lerp(startRotation, rotation, k));
        body->MovePosition(startPosition + (position - startPosition) * k);
        co_await NextFrame();
    }
    if (isTake)
        TakeAnimationCallback();
    else
        DropAnimationCallback();
}
