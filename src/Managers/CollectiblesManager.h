#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

class CollectibleModule;
class Item;
class Transform;

/// An inventory row of slots for the collectible goods hidden in a scene: each slot shows a black silhouette of its
/// good until the good is found and flies in.
class CollectiblesManager : public Component {
public:
    /// Shader names of the silhouette's colour and blend.
    static inline const std::string ColorToLerp = "_ColorToLerp";
    static inline const std::string LerpValue = "_LerpValue";
    static inline const std::string ColorLerpKeyword = "SF_COLOR_LERP";
    /// The layer of the slots and their silhouettes.
    static constexpr int InventoryLayer = 9;

    static void Describe(Fields<CollectiblesManager>& fields);

    /// Local position of slot i, in a row along x centred on the inventory.
    Vector3 GetLocalPositionForSlot(int i) const;
    /// Finds the scene's collectibles, sorted by name, and makes a slot for each.
    void PrepareTargets();

    const std::vector<Ref<Transform>>& TargetSlots() const { return _targetSlots; }
    const std::vector<Ref<Item>>& CollectedItems() const { return _collectedItems; }
    const std::vector<Ref<CollectibleModule>>& TargetCollectibles() const { return _targetCollectibles; }

protected:
    void OnStart() override;

private:
    Item* MakeSilhouette(CollectibleModule& collectible, Transform& slot);

    Ref<Transform> _inventory;
    float _margin = 1;
    std::vector<Ref<CollectibleModule>> _targetCollectibles;
    std::vector<Ref<Item>> _collectedItems;
    std::vector<Ref<Transform>> _targetSlots;
};
