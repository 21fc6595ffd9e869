/*
 * Runs three kinds of product factory through the cycle of create, return and reuse: by type
 * index, from a single template, and from a template picked at random. Products are made from
 * templates bound through designer fields, and a product's own Destroy hands it back to its
 * factory. The pool type then decides whether it is kept for reuse, destroyed, or kept and listed
 * for unloading. Tests follow the cycle through the pooled, active and to-unload counts, and watch
 * products with references that turn false when the object is gone.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "Framework/DesignerReference.h"
#include "Items/Pools/Factory.h"
#include "Items/Pools/FactoryManager.h"
#include "Items/Pools/FactoryProductCollection.h"
#include "Items/Pools/MultyFactory.h"
#include "Items/Pools/TypedFactory.h"
#include "Support/TestWorld.h"

#include <string>

namespace {

// Each factory passes itself as the first template argument, so each has a base of its own.
class Badges : public TypedFactory<Badges, TypedFactoryProduct> {};
class Puffs : public Factory<Puffs, FactoryProduct> {};
class Streamers : public MultyFactory<Streamers, MultyFactoryProduct> {};

using TypedBadges = TypedFactory<Badges, TypedFactoryProduct>;
using SinglePuffs = Factory<Puffs, FactoryProduct>;
using RandomStreamers = MultyFactory<Streamers, MultyFactoryProduct>;
REGISTER_COMPONENT(FactoryBase<Badges>, Component);
// The aliases are needed because the comma between template arguments would split a macro argument
// in two. Each class is registered with its direct base, up to Component, so the chain has no gap.
REGISTER_COMPONENT(TypedBadges, FactoryBase<Badges>);
REGISTER_COMPONENT(Badges, TypedBadges);
REGISTER_COMPONENT(FactoryBase<Puffs>, Component);
REGISTER_COMPONENT(SinglePuffs, FactoryBase<Puffs>);
REGISTER_COMPONENT(Puffs, SinglePuffs);
REGISTER_COMPONENT(FactoryBase<Streamers>, Component);
REGISTER_COMPONENT(RandomStreamers, FactoryBase<Streamers>);
REGISTER_COMPONENT(Streamers, RandomStreamers);

class FactoriesTest : public TestWorld {
protected:
    template <class P>
    P& Product(const std::string& name, const std::string& json = "{}") {
        P& product = SceneObject::CreateTemplate(name).AddComponent<P>();
        SetFields(product, json);
        return product;
    }
    /// A factory on the "Factories" object with templates of type index 1, 2 and 3.
    Badges& MakeBadges(const char* poolType) {
        std::vector<Object*> templates;
        for (int type = 1; type <= 3; ++type)
            templates.push_back(&Product<TypedFactoryProduct>("Badge" + std::to_string(type),
                                                              R"({"_typeIndex": )" + std::to_string(type) + "}"));
        Badges& badges = factories.AddComponent<Badges>();
        // The numbers 0 to 2 are positions in the template list, not type indices: position 0
        // holds type 1.
        SetFields(badges, std::string(R"({"_pullType": ")") + poolType + R"(", "_productTemplates": [0, 1, 2]})",
                  templates);
        return badges;
    }

    SceneObject& factories = SceneObject::Create("Factories");
    SceneObject& shelf = SceneObject::Create("Shelf");
    SceneObject& counter = SceneObject::Create("Counter");
};

TEST_F(FactoriesTest, AReturnedProductIsHandedOutAgainActiveAndUnderItsFirstParent) {
    Badges& badges = MakeBadges("Default");
    EXPECT_EQ(Badges::Instance(), &badges);
    EXPECT_EQ(badges.ProductCount(), 3);
    TypedFactoryProduct* first = badges.Create(2, &shelf.GetTransform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TypeIndex(), 2);
    EXPECT_EQ(first->GetTransform().Parent(), &shelf.GetTransform());

    first->Destroy();
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(badges.PooledCount(), 1u);
    EXPECT_EQ(badges.Create(3, &counter.GetTransform())->TypeIndex(), 3) << "another type is made anew";
    // The counter is asked for, but a reused product stays under the shelf, the parent it was
    // first given.
    TypedFactoryProduct* again = badges.Create(2, &counter.GetTransform());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->Owner().ActiveSelf());
    EXPECT_EQ(again->GetTransform().Parent(), &shelf.GetTransform());
    EXPECT_EQ(badges.Create(1)->GetTransform().Parent(), &factories.GetTransform()) << "no parent: the factory";
    EXPECT_EQ(badges.Create(7), nullptr) << "no template of that type";
    // Types 3, 2 and 1 are out; the failed request for type 7 adds nothing.
    EXPECT_EQ(badges.ActiveProductCount(), 3u);
}

TEST_F(FactoriesTest, WithoutAPoolEveryReturnDestroysAndEveryRequestMakesANewCopy) {
    Badges& badges = MakeBadges("Disabled");
    Ref<TypedFactoryProduct> first = badges.Create(1);
    first->Destroy();
    // The object goes only once a frame has run, so the reference is tested after the step.
    Step();
    EXPECT_FALSE(first);
    Ref<TypedFactoryProduct> second = badges.Create(1);
    EXPECT_TRUE(second);
    EXPECT_EQ(badges.PooledCount(), 0u);
    EXPECT_EQ(badges.ActiveProductCount(), 1u);
}

TEST_F(FactoriesTest, UnloadableProductsAreKeptAndListedUntilTheyAreThrownAwayOrHandedOutAgain) {
    Badges& badges = MakeBadges("Unloadable");
    Ref<TypedFactoryProduct> a = badges.Create(1);
    Ref<TypedFactoryProduct> b = badges.Create(2);
    Ref<TypedFactoryProduct> c = badges.Create(2);
    for (const Ref<TypedFactoryProduct>& product : {a, b, c})
        product->Destroy();
    EXPECT_EQ(badges.PooledCount(), 3u);
    EXPECT_EQ(badges.ProductsToUnloadCount(), 3u);

    // Taking a out again removes it from both the pool and the unload list, which is why the
    // unloading below spares it.
    EXPECT_EQ(badges.Create(1), a.Get());
    EXPECT_EQ(badges.ProductsToUnloadCount(), 2u) << "handed out again, off the list";
    badges.UnloadInactiveProducts();
    Step();
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    EXPECT_EQ(badges.PooledCount(), 0u);
    EXPECT_EQ(badges.ProductsToUnloadCount(), 0u);
    EXPECT_EQ(badges.ActiveProductCount(), 1u);
}

TEST_F(FactoriesTest, AProductHandedOutManyTimesIsUnloadedOnceAndNeverReturnsToThePool) {
    Badges& badges = MakeBadges("Unloadable");
    Ref<TypedFactoryProduct> badge = badges.Create(1);
    // Each round returns and reuses the same badge. Handlers added anew on every reuse would pile
    // up, so both events must still have one after three rounds.
    for (int i = 0; i < 3; ++i) {
        badge->Destroy();
        ASSERT_EQ(badges.Create(1), badge.Get());
    }
    EXPECT_EQ(badge->Unloaded.Count(), 1u);
    EXPECT_EQ(badge->ReturnedToFactory.Count(), 1u);

    // The badge is pooled and listed when it is unloaded, and must leave both, or a later request
    // could be handed a destroyed product.
    badge->Destroy();
    badge->Unload();
    Step();
    EXPECT_FALSE(badge);
    EXPECT_EQ(badges.PooledCount(), 0u);
    EXPECT_EQ(badges.ProductsToUnloadCount(), 0u);
    EXPECT_NE(badges.Create(1), nullptr) << "a new copy";
}

TEST_F(FactoriesTest, ADelayedReturnWaitsInGameTimeOnlyWhileTheProductIsActive) {
    struct Case {
        float timeScale;
        bool active;
        double returnedAfter; ///< seconds of real frames
    };
    // An inactive product returns at once. At full speed a delay of 0.5 takes 0.5 seconds of
    // frames; at time scale 0.5 the same delay takes 1.0, about 60 frames.
    const Case cases[] = {{1, false, 0}, {1, true, 0.5}, {0.5f, true, 1.0}};
    Badges& badges = MakeBadges("Default");
    for (const Case& c : cases) {
        world.SetTimeScale(c.timeScale);
        TypedFactoryProduct& badge = *badges.Create(1);
        badge.Owner().SetActive(c.active);
        // Read after Create, since a reused badge has just left the pool and lowered the count.
        const size_t pooled = badges.PooledCount();
        double frames = 0;
        badge.DestroyWithDelay(0.5f);
        // The limit of 200 frames ends the loop with a failed check instead of a hang if the
        // product never returns.
        while (badges.PooledCount() == pooled && frames < 200) {
            Step();
            ++frames;
        }
        // At 60 frames a second, the tolerance of 0.05 allows three frames either way.
        EXPECT_NEAR(frames / 60, c.returnedAfter, 0.05) << c.timeScale << " " << c.active;
    }
}

TEST_F(FactoriesTest, ReturningEverythingWalksTheHandedOutProductsAndStopsTheirTweens) {
    Badges& badges = MakeBadges("Default");
    Puffs& puffs = factories.AddComponent<Puffs>();
    SetFields(puffs, R"({"_productTemplate": 0})", {&Product<FactoryProduct>("Puff")});
    FactoryManager& manager = factories.AddComponent<FactoryManager>();
    FactoryProductCollection<TypedFactoryProduct> kept;
    for (int type = 1; type <= 3; ++type)
        kept.Add(*badges.Create(type));
    FactoryProduct& puff = *puffs.Create(&shelf.GetTransform());
    // The tween moves the transform but names the product as its target, which ties it to the
    // product being returned.
    Tween move = TweenPosition(kept.Products()[0]->GetTransform(), {5, 0, 0}, 1).SetTarget(kept.Products()[0].Get());
    EXPECT_EQ(FactoryManager::Instance(), &manager);

    // One call must reach both factories, though they differ in kind and share only the object
    // they sit on with the manager.
    manager.ReturnAllProducts();
    EXPECT_EQ(badges.ActiveProductCount(), 0u);
    EXPECT_EQ(badges.PooledCount(), 3u);
    EXPECT_EQ(puffs.PooledCount(), 1u);
    EXPECT_FALSE(puff.Owner().ActiveSelf());
    EXPECT_TRUE(kept.Products().empty()) << "the collection hears the returns";
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(puffs.Create(), &puff);
}

TEST_F(FactoriesTest, ARandomFactoryReusesOnlyProductsOfTheTemplateItPicked) {
    Streamers& confetti = factories.AddComponent<Streamers>();
    SetFields(confetti, R"({"_productTemplates": [0, 1]})",
              {&Product<MultyFactoryProduct>("Red"), &Product<MultyFactoryProduct>("Blue")});
    std::vector<MultyFactoryProduct*> made;
    // With even picks, twenty draws all landing on one template have a chance of about two in a
    // million, so the checks that both were picked hold in practice.
    for (int i = 0; i < 20; ++i)
        made.push_back(confetti.Create());
    for (MultyFactoryProduct* product : made) {
        // A copy keeps its template's name, which shows whether the index matches the template it
        // came from.
        EXPECT_EQ(product->Owner().Name(), product->Index() == 0 ? "Red" : "Blue");
        EXPECT_EQ(product->GetTransform().Parent(), &factories.GetTransform());
        product->Destroy();
    }
    EXPECT_EQ(confetti.PooledCount(0) + confetti.PooledCount(1), 20u);
    EXPECT_GT(confetti.PooledCount(0), 0u) << "both templates are picked";
    EXPECT_GT(confetti.PooledCount(1), 0u);
    // The loop stops when either pool runs dry, because a pick of the empty one would make a new
    // copy that is not among those made.
    while (confetti.PooledCount(0) > 0 && confetti.PooledCount(1) > 0) {
        // Both counts are kept because the pick is known only after Create; the pool of the picked
        // index must then be one smaller.
        const size_t kept[] = {confetti.PooledCount(0), confetti.PooledCount(1)};
        MultyFactoryProduct* again = confetti.Create();
        EXPECT_NE(std::ranges::find(made, again), made.end()) << "taken from a pool";
        EXPECT_EQ(confetti.PooledCount(again->Index()), kept[again->Index()] - 1) << "the pool of its own index";
        EXPECT_TRUE(again->Owner().ActiveSelf());
    }
}

} // namespace
