#pragma once

#include "Framework/Singletons/Singleton.h"

/// How far in front of its object a carried good is held; set from the developer console.
class ItemsHoldSettings : public ZorvTools::Singleton<ItemsHoldSettings> {
public:
    static void Describe(Fields<ItemsHoldSettings>& fields);

    /// Units along the object's own forward axis.
    float ItemHoldDistanceLocal() const { return _itemHoldDistance; }
    void SetItemHoldDistanceLocal(float distance) { _itemHoldDistance = distance; }

    /// The world point at the hold distance along the object's forward axis.
    Vector3 GetItemHoldPosition() const;

private:
    float _itemHoldDistance = 0;
};
