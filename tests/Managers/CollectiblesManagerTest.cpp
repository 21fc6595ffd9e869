/*
 * Checks how the collectibles of a scene are laid out in the inventory, and that a cache object
 * empties itself when it wakes. The collectibles are created first, so that the manager finds them
 * when it is activated and stepped.
 */
#include "Managers/CollectiblesManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/DesignerReference.h"
#include "Items/Item.h"
#include "Items/Modules/CollectibleModule.h"
#include "Managers/CachedObjects.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

class CollectiblesManagerTest : public TestWorld {
protected:
    void Hide(const char* name, bool visible = false) {
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        // The counter starts at 10 to fill the last two digits of the identifier, giving endings
        // 10, 11 and 12. Fields are set while the object is inactive, before its components wake.
        SetFields(object.AddComponent<Item>(),
                  R"({"_id": "0e6b7f52-31c4-4a8e-9d2a-5c1f00a200)" + std::to_string(10 + count++) + R"("})");
        SetFields(object.AddComponent<CollectibleModule>(), visible ? "{}" : R"({"_hasVisibleShape": false})");
        object.SetActive(true);
    }

    int count = 0;
};

TEST_F(CollectiblesManagerTest, GivesEveryCollectibleASlotInARowSortedByName) {
    Hide("Bell");
    Hide("anchor");
    Hide("Cup");
    SceneObject& inventory = SceneObject::Create("Inventory");
    SceneObject& object = SceneObject::Create("Collectibles");
    object.SetActive(false);
    CollectiblesManager& manager = object.AddComponent<CollectiblesManager>();
    // The 0 for `_inventory` is an index into the list of references that follows.
    SetFields(manager, R"({"_inventory": 0, "_margin": 1})", {&inventory.GetTransform()});
    object.SetActive(true);
    Step();

    ASSERT_EQ(manager.TargetSlots().size(), 3u);
    // The sort ignores case; by character codes "anchor" would come last.
    const char* order[] = {"anchor", "Bell", "Cup"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(manager.TargetCollectibles()[i]->Owner().Name(), order[i]);
        const Transform& slot = *manager.TargetSlots()[i];
        EXPECT_EQ(slot.Owner().Name(), "Slot-" + std::to_string(i));
        EXPECT_EQ(slot.Owner().Layer(), CollectiblesManager::InventoryLayer);
        // With a margin of 1, three slots stand at -1, 0 and 1, centred on the inventory.
        EXPECT_NEAR(slot.LocalPosition().x, float(i) - 1, 1e-5);
        EXPECT_EQ(slot.Parent(), &inventory.GetTransform());
        EXPECT_FALSE(manager.CollectedItems()[i]) << "no silhouette for a shapeless collectible";
    }
}

TEST_F(CollectiblesManagerTest, CachedObjectsClearTheirChildrenWhenMade) {
    SceneObject& cache = SceneObject::Create("Cache");
    // The children are added before the first activation, so they are there to be cleared.
    cache.SetActive(false);
    SceneObject::Create("Old", &cache.GetTransform());
    SceneObject::Create("Older", &cache.GetTransform());
    cache.AddComponent<CachedObjects>();
    cache.SetActive(true);
    Step();
    EXPECT_EQ(cache.GetTransform().ChildCount(), 0u);
}

} // namespace
