#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Vector.h"
#include "Items/InputItemModule.h"

class Transform;

/// A good that flies into an inventory slot when touched, once. The inventory values tell an inventory how to show
/// the good; nothing in the goods themselves reads them.
class CollectibleModule : public InputItemModule {
public:
    /// Seconds of the flight into the slot.
    static constexpr float CollectFlyTime = 0.8f;
    /// Seconds and scale of the bounce on arrival.
    static constexpr float ArrivalBounceTime = 0.4f;
    static constexpr float ArrivalBounceScale = 1.3f;

    static void Describe(Fields<CollectibleModule>& fields);

    /// The good has arrived in its slot.
    Event<> Collected;

    float InventoryScale() const { return _inventoryScale; }
    /// Euler degrees.
    Vector3 InventoryRotation() const { return _inventoryRotation; }
    Vector3 AnchorShift() const { return _anchorShift; }
    bool HasVisibleShape() const { return _hasVisibleShape; }
    bool IsCollected() const { return _isCollected; }

    /// The slot to fly to and the shade that stands in the slot until the good arrives (may be null).
    void BindTarget(Transform& slot, Item* shade);
    /// Flies the good into its slot; nothing without a slot or once it has begun.
    void Collect();

    void OnItemTapped(Item& item, PointerEvent& eventData) override;
    void OnItemDragBegan(Item& item, PointerEvent& eventData) override;

private:
    void Arrive();

    float _inventoryScale = 0.3f;
    Vector3 _inventoryRotation{0};
    Vector3 _anchorShift{0};
    bool _hasVisibleShape = true;
    bool _isCollecting = false;
    bool _isCollected = false;
    Ref<Transform> _uiSlot;
    Ref<Item> _uiShade;
};
