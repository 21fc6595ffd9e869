/*
 * Adding ItemShopIcon to a good with a child body and collider must make both bodies kinematic and
 * disable the colliders, and a layer set on the icon must reach the child.
 */
#include "Data/Catalogue/CatalogueTest.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Items/Modules/ItemShopIcon.h"

namespace {

class ItemShopIconTest : public FixtureCatalogueWorld {};

TEST_F(ItemShopIconTest, AnIconNeitherMovesNorCollidesAndTakesItsLayerDownTheTree) {
    Item& apple = world->Clone(Good("Apple"));
    // The leaf is complete before the icon is added, so it is there when the icon goes through the
    // tree.
    SceneObject& leaf = SceneObject::Create("Leaf", &apple.GetTransform());
    Rigidbody& leafBody = leaf.AddComponent<Rigidbody>();
    SphereCollider& leafCollider = leaf.AddComponent<SphereCollider>();

    ItemShopIcon& icon = apple.Owner().AddComponent<ItemShopIcon>();

    EXPECT_TRUE(apple.IsKinematic());
    EXPECT_TRUE(leafBody.IsKinematic());
    EXPECT_FALSE(leafCollider.Enabled());
    for (const Ref<Collider>& collider : apple.GetColliders())
        EXPECT_FALSE(collider->Enabled());

    icon.SetLayer(5);
    EXPECT_EQ(icon.Layer(), 5);
    EXPECT_EQ(leaf.Layer(), 5);
}

} // namespace
