#pragma once

#include "Data/Orders/CustomersOrder.h"
#include "Engine/Scene/Component.h"

/// Where a finished order sits in the customer's hand, by the kind of its container.
class HandedContainersAnchors : public Component {
public:
    static void Describe(Fields<HandedContainersAnchors>& fields);

    /// The anchor for orders of this kind; for a kind without one, warns and gives this component's transform.
    Transform& GetAnchor(CustomersOrder::TargetSetting setting);
    /// The kind whose anchor carries a finished order of this kind: juice, burgers and candies have their own
    /// containers, every other order leaves in a box.
    static CustomersOrder::TargetSetting ContainerOf(CustomersOrder::TargetSetting setting);

private:
    Ref<Transform> _box;
    Ref<Transform> _burger;
    Ref<Transform> _juice;
    Ref<Transform> _candy;
};
