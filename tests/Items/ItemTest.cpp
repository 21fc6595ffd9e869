/*
 * Covers a good's identity, its physics switches, its saved availability and its copies for the
 * interface. Goods are compared by GUID, so a template and its spawned copies count as one good,
 * while reference comparers keep them apart. Availability goes through a game data object whose
 * entries, purchases and write count the tests inspect; a good reads it once and then keeps its
 * own value. Spawn gives live copies that take part in the physics, and Template gives the
 * catalogue's originals that they are made from.
 */
#include "Engine/Math/FormatError.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Items/Modules/ItemsGroup.h"
#include "Items/Support/ItemsTestWorld.h"

#include <unordered_set>

namespace {

// These have to match the GUID texts of the catalogue's templates, because the tests use them as
// keys into the saved data.
const Guid AppleId = Guid::Parse("1b8f3c1e-5a2d-4c7e-9f10-aa0000000001");
const Guid PearId = Guid::Parse("1b8f3c1e-5a2d-4c7e-9f10-aa0000000002");
const Guid BasketId = Guid::Parse("1b8f3c1e-5a2d-4c7e-9f10-aa0000000010");

class ItemTest : public ItemsTestWorld {};

TEST_F(ItemTest, CopiesOfOneGoodAreEqualByIdButNotByReference) {
    Item& first = Spawn("Apple");
    Item& second = Spawn("Apple", {1, 0, 0});
    Item& pear = Spawn("Pear");

    EXPECT_TRUE(first.Equals(&second));
    EXPECT_EQ(first.GetHashCode(), second.GetHashCode());
    EXPECT_TRUE(first.Equals(&Template("Apple"))) << "the catalogue's template is the same good too";
    EXPECT_FALSE(Item::ReferenceComparer(&first, &second));
    EXPECT_TRUE(Item::ReferenceComparer(&first, &first));
    EXPECT_FALSE(first.Equals(&pear));

    // Null and an object of another type are both passed as plain Object, and both must simply
    // come out unequal.
    EXPECT_FALSE(first.Equals(static_cast<const Object*>(nullptr)));
    EXPECT_FALSE(first.Equals(static_cast<const Object*>(first.GetRigidbody()))) << "not a good";
    EXPECT_FALSE(Item::Comparer(&first, nullptr));
    EXPECT_TRUE(Item::Comparer(nullptr, nullptr));

    // The comparers serve as hash and as equality at once. By id the two apples fall together and
    // leave 2 entries; by reference all 3 remain.
    std::unordered_set<Ref<const Item>, Item::IdComparer, Item::IdComparer> byId{&first, &second, &pear};
    std::unordered_set<Ref<const Item>, Item::RefComparer, Item::RefComparer> byRef{&first, &second, &pear};
    EXPECT_EQ(byId.size(), 2u);
    EXPECT_EQ(byRef.size(), 3u);
}

TEST_F(ItemTest, ATemplateReadsItsGuidFromItsTextAndABadTextFailsItsCreation) {
    EXPECT_EQ(Template("Apple").Id(), AppleId);
    // Reading the id of a template throws to the caller, whereas a spawn with the same bad text
    // reports the failed creation in the log and throws nothing.
    EXPECT_THROW(Template("BadId").Id(), FormatError);

    log.Expect("create of Item on BadId");
    Spawn("BadId");
}

TEST_F(ItemTest, ACreatedGoodWeighsTheDefaultMassAndAFreshGuidChangesItsIdentity) {
    Item& apple = Spawn("Apple");
    EXPECT_EQ(apple.GetRigidbody()->Mass(), Item::DefaultMass);
    EXPECT_EQ(apple.Id(), AppleId);

    Item& other = Spawn("Apple");
    other.CreateNewId();
    EXPECT_FALSE(other.Equals(&apple));
    // Reads the id from its text again. Had CreateNewId changed only the parsed value, this would
    // bring back the apple's id and make the two equal.
    other.DeserealizeId();
    EXPECT_FALSE(other.Equals(&apple)) << "the fresh GUID replaced the text as well";
    other.SetNewGuid(AppleId);
    EXPECT_TRUE(other.Equals(&apple));
}

TEST_F(ItemTest, TheLocalizationKeyIsTheNameInLowerCaseWithUnderscores) {
    // Each capital inside the name starts a new word, so IceCreamCone becomes ice_cream_cone.
    // Goods get the prefix item_ and groups items_group_.
    EXPECT_EQ(Spawn("IceCreamCone").LocalizedNameKey(), "item_ice_cream_cone");
    EXPECT_EQ(Template("Apple").LocalizedNameKey(), "item_apple");
    EXPECT_EQ(Template("FruitBasket").TryGetModule<ItemsGroup>()->LocalizedNameKey(), "items_group_fruit_basket");
}

TEST_F(ItemTest, CollectedIsRaisedOncePerChangeToTrue) {
    Item& apple = Spawn("Apple");
    int raised = 0;
    apple.Collected.Add(&apple, [&](Item&) { ++raised; });

    apple.SetIsCollected(true);
    // The value is already true, so nothing is raised. Over the whole test the sequence true,
    // true, false, true gives two events.
    apple.SetIsCollected(true);
    EXPECT_EQ(raised, 1);
    apple.SetIsCollected(false);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(apple.IsCollected());
    apple.SetIsCollected(true);
    EXPECT_EQ(raised, 2);
}

TEST_F(ItemTest, KinematicGoodsDetectContactsAheadAndDynamicOnesWhereTheyStand) {
    Item& apple = Spawn("Apple");
    // The detection mode has to follow the flag both ways, so the good is switched to kinematic
    // and back.
    apple.SetIsKinematic(true);
    EXPECT_TRUE(apple.GetRigidbody()->IsKinematic());
    EXPECT_EQ(apple.GetRigidbody()->GetCollisionMode(), CollisionMode::Speculative);
    apple.SetIsKinematic(false);
    EXPECT_FALSE(apple.GetRigidbody()->IsKinematic());
    EXPECT_EQ(apple.GetRigidbody()->GetCollisionMode(), CollisionMode::Discrete);
}

TEST_F(ItemTest, SwitchingCollisionsOffLetsAGoodFallThroughTheFloor) {
    SceneObject& floor = SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    // The floor is 1 thick around y = -0.5, so its top is at y = 0 and its underside at -1. The
    // apple rests on it with its centre at 0.25.
    floor.AddComponent<BoxCollider>().SetSize({10, 1, 10});
    Item& resting = Spawn("Apple", {0, 0.25f, 0});
    Item& falling = Spawn("Pear", {3, 0.25f, 0});
    // The leaf's collider stays enabled, yet it doesn't hold the pear up, because the rigidbody
    // itself stops detecting collisions.
    SceneObject& child = SceneObject::Create("Leaf", &falling.GetTransform());
    BoxCollider& leaf = child.AddComponent<BoxCollider>();

    falling.SetCollisionsActive(false);
    StepSeconds(0.5);

    EXPECT_FALSE(falling.GetColliders().front()->Enabled());
    EXPECT_TRUE(leaf.Enabled()) << "only the good's own colliders are switched";
    EXPECT_FALSE(falling.GetRigidbody()->DetectCollisions());
    // Under ordinary gravity half a second of free fall covers about 1.2, from 0.25 to about -1,
    // well past this limit.
    EXPECT_LT(falling.GetTransform().Position().y, -0.5f);
    EXPECT_NEAR(resting.GetTransform().Position().y, 0.25f, 0.05f);
}

TEST_F(ItemTest, MakingALockedGoodAvailableStoresItOnceAndRemembersThePurchase) {
    Item& pear = Template("Pear");
    EXPECT_FALSE(pear.IsAvailable());

    // The first argument is the new availability, the second whether to store it. The result tells
    // whether anything changed, so the repeated call below returns false and leaves the write
    // count at 1.
    EXPECT_TRUE(pear.SetAvailable(true, true));
    EXPECT_EQ(data.availability.at(PearId), ItemAvailability::Available);
    EXPECT_EQ(data.recentlyPurchased, std::set<Guid>{PearId});
    EXPECT_FALSE(pear.SetAvailable(true, true));
    EXPECT_EQ(data.writes, 1);

    data.recentlyPurchased.clear();
    // Locking with storing on removes the saved entry, and a good that gets locked is not noted as
    // a purchase.
    EXPECT_TRUE(pear.SetAvailable(false, true));
    EXPECT_FALSE(data.availability.contains(PearId)) << "locked goods have no saved entry";
    EXPECT_TRUE(data.recentlyPurchased.empty());
}

TEST_F(ItemTest, TheAvailabilityIsReadOnceAndThenKept) {
    // The entries must be in place before the first IsAvailable call, since later changes to the
    // saved data go unnoticed.
    data.availability[AppleId] = ItemAvailability::Available;
    data.availability[PearId] = ItemAvailability::OnSale;
    Item& apple = Template("Apple");
    EXPECT_TRUE(apple.IsAvailable());
    EXPECT_FALSE(Template("Pear").IsAvailable()) << "on sale is not owned";

    data.availability.clear();
    EXPECT_TRUE(apple.IsAvailable());
    EXPECT_TRUE(apple.SetAvailable(false, false));
    EXPECT_EQ(data.writes, 0) << "without keepState only the kept value changes";
}

TEST_F(ItemTest, AGroupMadeAvailableMakesItsOtherMembersAvailableWithTheSameKeepState) {
    Item& basket = Template("FruitBasket");
    Item& twin = Template("BasketTwin");
    // This first read also fixes the twin's value at false. It shares the basket's GUID, so if it
    // were first read after the basket is stored, it would pick up the basket's saved entry and
    // report true.
    EXPECT_FALSE(twin.IsAvailable());

    EXPECT_TRUE(basket.SetAvailable(true, true));

    EXPECT_TRUE(Template("Apple").IsAvailable());
    EXPECT_TRUE(Template("Pear").IsAvailable());
    EXPECT_FALSE(twin.IsAvailable()) << "a member with the group's own GUID is skipped";
    // One write each for the basket, the apple and the pear.
    EXPECT_EQ(data.writes, 3);
    EXPECT_EQ(data.recentlyPurchased, (std::set<Guid>{AppleId, PearId, BasketId}));

    data.recentlyPurchased.clear();
    EXPECT_TRUE(basket.SetAvailable(false, false));
    EXPECT_FALSE(Template("Apple").IsAvailable());
    // The three entries from the first call are still there although the goods are locked now,
    // because the second call changed only the kept values.
    EXPECT_EQ(data.availability.size(), 3u) << "nothing stored without keepState";
}

TEST_F(ItemTest, AGoodWithoutGameDataRefusesToReadItsAvailability) {
    IItemsGameData::SetCurrent(nullptr);
    // With no game data set, the read throws std::logic_error and doesn't quietly report the good
    // as locked.
    EXPECT_THROW(Template("Apple").IsAvailable(), std::logic_error);
}

TEST_F(ItemTest, AnInterfaceCopyHasNoCollisionsIsKinematicAndLiesOnTheInterfaceLayer) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    // The canvas stands far from the origin, so the copy's local position can't match the
    // template's by way of its world position.
    canvas.GetTransform().SetPosition({0, 100, 0});
    Item& apple = Spawn("Apple", {5, 0, 0});
    SceneObject::Create("Stem", &apple.GetTransform());

    Item& copy = apple.CloneForUI(canvas.GetTransform());
    EXPECT_EQ(copy.GetTransform().Parent(), &canvas.GetTransform());
    EXPECT_TRUE(copy.IsKinematic());
    EXPECT_FALSE(copy.GetRigidbody()->DetectCollisions());
    // Switching collisions off for the copy must not reach back to the good it was made from.
    EXPECT_TRUE(apple.GetRigidbody()->DetectCollisions());

    // Spoils the scale on purpose, so the check below passes only if SetupForUI takes it from the
    // template again.
    copy.GetTransform().SetLocalScale(Vector3(3));
    copy.SetupForUI(Template("Apple"));
    const Transform& source = Template("Apple").GetTransform();
    EXPECT_EQ(copy.GetTransform().LocalPosition(), source.LocalPosition());
    EXPECT_EQ(copy.GetTransform().LocalScale(), source.LocalScale());
    // A quaternion and its negative stand for the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(Dot(copy.GetTransform().LocalRotation(), source.LocalRotation())), 1, 1e-5f);
    EXPECT_EQ(copy.Layer(), 5);
    // The stem came along as a child, and the layer has to be set on it as well as on the root.
    EXPECT_EQ(copy.Owner().Child(0).Layer(), 5);
    EXPECT_TRUE(data.interfaceMaterials.contains(copy.InstanceId()));
}

} // namespace
