#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Guid.h"
#include "Items/ItemModule.h"

#include <optional>
#include <vector>

class Transform;

/// A container on a good that collects goods against a list of GUIDs, one entry per unit still wanted. This holds
/// what the collect actions read of a box: the height they release goods from, whether the box wants a good, and
/// where in it a good should land.
class BaseBox : public ItemModule {
public:
    static void Describe(Fields<BaseBox>& fields);

    /// A good has been collected into the box.
    Event<Item&> ItemCollected;

    /// One GUID per unit still to collect, in target order; absent until the box is first given its targets.
    std::optional<std::vector<Guid>> CollectibleIds;

    /// World units above the box at which flying goods are let go into it.
    float CollectableHeight() const { return _collectableHeight; }

    /// The place inside the box where a flying good should land; none in the base, so the box's own place is used.
    virtual Transform* GetTargetTransformForItem(Item& item) { return nullptr; }
    /// Whether the box still wants a unit of this good.
    virtual bool IsCollectibleItem(Item& item);

protected:
    float _collectableHeight = 1.2f;
};
