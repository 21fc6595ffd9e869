/*
 * Turns a touch on a good into a single tweened flight to an inventory slot. BindTarget has to
 * come first, since Collect does nothing without a slot. Collect hands the good over from physics
 * to tweens, and the end of the flight calls Arrive, which settles the good, removes the shade and
 * raises Collected.
 */
#include "Items/Modules/CollectibleModule.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/TransformTweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Items/Item.h"

REGISTER_COMPONENT(CollectibleModule, InputItemModule);

namespace {

/// The flight bends to the right of its way, by next to nothing: it looks straight.
constexpr float ArcDirection = -1;
constexpr float ArcFlexion = 0.00001f;

} // namespace

void CollectibleModule::Describe(Fields<CollectibleModule>& fields) {
    fields.Add("_inventoryScale", &CollectibleModule::_inventoryScale);
    fields.Add("_inventoryRotation", &CollectibleModule::_inventoryRotation);
    fields.Add("_anchorShift", &CollectibleModule::_anchorShift);
    fields.Add("_hasVisibleShape", &CollectibleModule::_hasVisibleShape);
}

void CollectibleModule::BindTarget(Transform& slot, Item* shade) {
    _uiSlot = &slot;
    _uiShade = shade;
}

// Tap and drag both lead here, and one touch may bring both; _isCollecting is not reset, so later
// calls return early.
void CollectibleModule::Collect() {
    Transform* slot = _uiSlot.Get();
    Item* item = GetItem();
    if (!slot || !item || _isCollecting)
        return;
    // Physics must let go of the body before the tweens move it, or the two would compete for its
    // position.
    item->SetIsKinematic(true);
    Transform& transform = GetTransform();
    transform.SetParent(slot, true);
    // The good is already a child of the slot, so scale 1 and rotation 0 mean the slot's own.
    TweenScale(transform, Vector3(1), CollectFlyTime).SetEase(Ease::OutQuad);
    TweenLocalRotation(transform, Vector3(0), CollectFlyTime).SetEase(Ease::OutQuad);
    Ref<CollectibleModule> self(this);
    // The slot's position is read once, at take-off. The callback holds a Ref and checks it
    // because the module may be gone before the flight ends.
    ZorvTools::Extensions::DOFlyTo(transform, slot->Position(), CollectFlyTime, ArcDirection, ArcFlexion)
        .SetEase(Ease::OutQuad)
        .OnComplete([self] {
            if (CollectibleModule* module = self.Get())
                module->Arrive();
        });
    _isCollecting = true;
}

void CollectibleModule::Arrive() {
    Transform& transform = GetTransform();
    // Puts the good exactly on the slot, even if the slot moved during the flight.
    transform.SetLocalPosition(Vector3(0));
    ZorvTools::Extensions::DOBounceSimple(transform, ArrivalBounceScale, ArrivalBounceTime);
    // Set before Collected is raised, so listeners that ask IsCollected get true.
    _isCollected = true;
    if (Item* shade = _uiShade.Get())
        Destroy(shade->Owner());
    _uiShade = nullptr;
    Collected.Raise();
}

void CollectibleModule::OnItemTapped(Item&, PointerEvent&) {
    Collect();
}

void CollectibleModule::OnItemDragBegan(Item&, PointerEvent&) {
    Collect();
}
