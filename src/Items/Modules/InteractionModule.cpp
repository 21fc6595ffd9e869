/*
 * Lets a collected good be dragged onto another good and used on it. Dragging stays disabled until
 * CollectibleModule reports arrival. A drag of a collected good then listens to the hover events
 * shared by all goods, keeps the good under the finger highlighted as the target, and calls
 * Interact on it when the drag ends.
 */
#include "Items/Modules/InteractionModule.h"

#include "Items/InputModules/DragUiModule.h"
#include "Items/Item.h"
#include "Items/Modules/CollectibleModule.h"
#include "Items/Modules/HighlightModule.h"

REGISTER_COMPONENT(InteractionModule, InputItemModule);

namespace {

void SetHighlight(Item& item, bool value) {
    HighlightModule* highlight = item.TryGetModule<HighlightModule>(true);
    if (!highlight) {
        // Switching off needs no module, so one is added only to switch the highlight on.
        if (!value)
            return;
        highlight = &item.Owner().AddComponent<HighlightModule>();
    }
    highlight->Highlight(value);
}

} // namespace

void InteractionModule::OnStart() {
    Item* item = GetItem();
    if (!item)
        return;
    _collectibleModule = item->TryGetModule<CollectibleModule>(true);
    if (CollectibleModule* collectible = _collectibleModule.Get())
        collectible->Collected.Add(this, &InteractionModule::OnItemCollected);
    DragUiModule& drag = item->GetRequiredModule<DragUiModule>();
    _dragModule = &drag;
    // Until arrival a touch should only start the flight; OnItemCollected switches dragging on.
    drag.SetEnabled(false);
}

void InteractionModule::OnDestroy() {
    InputItemModule::OnDestroy();
    if (CollectibleModule* collectible = _collectibleModule.Get())
        collectible->Collected.Remove(this, &InteractionModule::OnItemCollected);
}

void InteractionModule::OnItemCollected() {
    if (DragUiModule* drag = _dragModule.Get())
        drag->SetEnabled(true);
}

void InteractionModule::OnItemDragBegan(Item&, PointerEvent&) {
    const CollectibleModule* collectible = _collectibleModule.Get();
    // The drag that sends the good to its slot also arrives here, and must not count as using it.
    if (!collectible || !collectible->IsCollected())
        return;
    _isUsing = true;
    Item::HoverEntered().Add(this, &InteractionModule::OnHoverEntered);
    Item::HoverExited().Add(this, &InteractionModule::OnHoverExited);
}

void InteractionModule::OnHoverEntered(Item& item, PointerEvent&) {
    _targetedItem = &item;
    SetHighlight(item, true);
}

void InteractionModule::OnHoverExited(Item&, PointerEvent&) {
    Item* target = _targetedItem.Get();
    if (!target)
        return;
    SetHighlight(*target, false);
    _targetedItem = nullptr;
}

void InteractionModule::OnItemDragEnded(Item&, PointerEvent&) {
    // Drags that began before the good was collected added no hover listeners and have no target
    // to act on.
    if (!_isUsing)
        return;
    _isUsing = false;
    Item::HoverEntered().Remove(this, &InteractionModule::OnHoverEntered);
    Item::HoverExited().Remove(this, &InteractionModule::OnHoverExited);
    Item* target = _targetedItem.Get();
    if (!target)
        return;
    // Comes before Interact, which may change or destroy the target.
    SetHighlight(*target, false);
    // Interact may also destroy this module, so the Ref is checked before a member is written
    // again.
    Ref<InteractionModule> self(this);
    Interact(*target);
    if (self)
        _targetedItem = nullptr;
}
