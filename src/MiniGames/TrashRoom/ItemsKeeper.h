#pragma once

#include "Engine/Scene/Component.h"

class Area;

/// A surface that hands back every good hitting it: after a moment the good glides to a random point of the
/// holding area, held still on the way, and falls freely again there.
class ItemsKeeper : public Component {
public:
    /// Seconds before the return and of the return itself.
    static constexpr float ReturnDelay = 0.6f;
    static constexpr float ReturnTime = 0.6f;

    static void Describe(Fields<ItemsKeeper>& fields);

protected:
    void OnCollisionEnter(const Collision& collision) override;

private:
    Ref<Area> _itemsArea;
};
