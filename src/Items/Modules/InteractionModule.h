#pragma once

#include "Items/InputItemModule.h"

class CollectibleModule;
class DragUiModule;

/// A collected good that the player drags out of its inventory slot onto another good to act on it. The drag is
/// off until the good has arrived in its slot.
class InteractionModule : public InputItemModule {
public:
    /// The good that was under the pointer when the drag ended.
    virtual void Interact(Item& target) = 0;

    void OnItemDragBegan(Item& item, PointerEvent& eventData) override;
    void OnItemDragEnded(Item& item, PointerEvent& eventData) override;

    bool IsUsing() const { return _isUsing; }
    Item* TargetedItem() const { return _targetedItem.Get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnItemCollected();
    void OnHoverEntered(Item& item, PointerEvent& eventData);
    void OnHoverExited(Item& item, PointerEvent& eventData);

    Ref<CollectibleModule> _collectibleModule;
    Ref<DragUiModule> _dragModule;
    bool _isUsing = false;
    Ref<Item> _targetedItem;
};
