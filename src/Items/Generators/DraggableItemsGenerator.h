#pragma once

#include "Items/Generators/ItemsGenerator.h"

/// A generator whose goods can be dragged within the room, and turn to a set pose when they are picked up.
class DraggableItemsGenerator : public ItemsGenerator {
public:
    static void Describe(Fields<DraggableItemsGenerator>& fields);

    /// Seconds a picked-up good takes to turn.
    static constexpr float TurnTime = 0.3f;

    void SetupItemInstance(Item& item) override;

private:
    void OnItemDragBegan(Item& item, PointerEvent& eventData);
    /// The pose a picked-up good turns to; nothing for the modes that keep it as it is.
    std::optional<Quaternion> PickUpRotation(const Item& item) const;

    bool _isGrabHitEnabled = true;
    Item::RotationMode _dragRotationMode = Item::RotationMode::Original;
};
