#pragma once

#include "Engine/Scene/Component.h"

/// Marks a copy of a good that stands still in the shop as its icon: nothing on it moves or collides.
class ItemShopIcon : public Component {
public:
    int Layer() const;
    /// Sets the layer of the icon's object and everything below it.
    void SetLayer(int layer);

protected:
    /// Makes every body of the icon kinematic and switches off every collider, children included.
    void OnCreate() override;
};
