/*
 * Adapts the take and drop action to the sling. It supplies a bow drag module in place of the
 * usual one, and its two animation callbacks switch the good's physics and layer after the base
 * class has run.
 */
#include "MiniGames/TrashRoom/BowInputAction.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Input/Areas/DragBowArea.h"
#include "Items/Item.h"
#include "MiniGames/TrashRoom/BowDragModule.h"

REGISTER_COMPONENT(BowInputAction, TakeDropAction);

void BowInputAction::Describe(Fields<BowInputAction>&) {}

void BowInputAction::CreateDragModule() {
    BowDragModule& drag = Owner().AddComponent<BowDragModule>();
    // Starts disabled, so adding the module doesn't make the good draggable yet.
    drag.SetEnabled(false);
    _dragModule = &drag;
}

BowDragModule* BowInputAction::GetBowDragModule() const {
    return dynamic_cast<BowDragModule*>(_dragModule.Get());
}

void BowInputAction::SetArea(DragBowArea& area) {
    SetAnchor(area.GetTransform().Position());
    // The area reaches the module only if CreateDragModule has already run; before that, only the
    // anchor is set.
    if (BowDragModule* drag = GetBowDragModule())
        drag->SetDragArea(&area);
}

void BowInputAction::TakeAnimationCallback() {
    TakeDropAction::TakeAnimationCallback();
    if (Item* item = GetItem()) {
        // Restores the collisions that TrashRoomTable::OnTook turned off.
        item->SetCollisionsActive(true);
        item->Owner().SetLayer(LoadedLayer);
    }
}

void BowInputAction::DropAnimationCallback() {
    TakeDropAction::DropAnimationCallback();
    if (Item* item = GetItem()) {
        // Ends the kinematic state that TrashRoomTable::OnTook began, so that physics moves the
        // good again.
        item->SetIsKinematic(false);
        item->Owner().SetLayer(0);
    }
}
