/*
 * Checks a generator's whole life: InitWith fixes the list of goods to make, GenerateItems makes
 * them over time or within the call, and the clean-up methods destroy or release them. Timing is
 * measured on the world's clock, with the ItemGenerated event recording each good as it appears.
 * Goods are held through Ref where a test must tell a destroyed good from one that is merely no
 * longer listed.
 */
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Transform.h"
#include "Items/Generators/ItemsGeneratorSquareDistribution.h"
#include "Items/Support/GeneratorsWorld.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

class ItemsGeneratorTest : public GeneratorsWorld {
protected:
    /// The goods of the scene that are not templates.
    std::vector<Item*> LiveGoods() { return world.FindAll<Item>(); }
};

// The list holds the targets in their given order, then as many wrong goods as asked for. With a
// pool of four, 6 wrong goods are one whole copy and 2 drawn, and 9 are two copies and 1 drawn; 3
// is less than a copy, so all three are drawn.
TEST_F(ItemsGeneratorTest, AWaveHoldsTheTargetsThenWrongGoodsOfTheirCategoriesThePoolRepeatedWholeFirst) {
    struct Case {
        int trashCount;
        std::vector<std::string> fixed; ///< the targets, then whole copies of the pool
        int drawn; ///< then this many distinct goods of the pool
    };
    // Whole copies appear in exactly this order. The targets' own kinds belong to the pool too, so
    // an apple can turn up again among the wrong goods.
    const std::vector<std::string> pool = {"Apple", "Pear", "Plum", "Kiwi"};
    const Case cases[] = {
        {0, {"Apple", "Apple", "Pear"}, 0},
        {3, {"Apple", "Apple", "Pear"}, 3},
        {6, {"Apple", "Apple", "Pear", "Apple", "Pear", "Plum", "Kiwi"}, 2},
        {9, {"Apple", "Apple", "Pear", "Apple", "Pear", "Plum", "Kiwi", "Apple", "Pear", "Plum", "Kiwi"}, 1},
    };
    ItemsGenerator& generator = MakeGenerator({0, 1, 0});
    for (const Case& c : cases) {
        // The same generator is set up again for each case without Deinit. The size check
        // therefore also shows that InitWith replaces the previous list instead of adding to it.
        generator.InitWith(Goods({"Apple", "Apple", "Pear"}), c.trashCount);
        ASSERT_TRUE(generator.ItemsToGenerate);
        const std::vector<std::string> names = NamesOf(*generator.ItemsToGenerate);
        ASSERT_EQ(names.size(), c.fixed.size() + size_t(c.drawn)) << c.trashCount;
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + std::ptrdiff_t(c.fixed.size())), c.fixed)
            << c.trashCount;
        // The drawn part has no fixed order, so it is compared as a set. A set drops duplicates,
        // so its size matches only if no good was drawn twice.
        const std::set<std::string> drawn(names.begin() + std::ptrdiff_t(c.fixed.size()), names.end());
        EXPECT_EQ(drawn.size(), size_t(c.drawn)) << "no good drawn twice; " << c.trashCount;
        for (const std::string& name : drawn)
            EXPECT_NE(std::ranges::find(pool, name), pool.end()) << name << " is no owned fruit";
        EXPECT_TRUE(generator.IsInitialized());
    }
}

TEST_F(ItemsGeneratorTest, AWaveMakesTheGoodsOneByOneOverFramesAndCallsBackAfterTheLast) {
    ItemsGenerator& generator = MakeGenerator({1, 2, 3}, R"({"_initialDelay": 0.5, "_generationDelay": 0.25,
        "_isShuffleEnabled": false, "_itemsScale": 0.5, "_generationLayer": 16, "_inputColliderRad": 0.6,
        "_generateForce": [0, 0, 30]})");
    struct Made {
        std::string name;
        double at;
        Vector3 position;
    };
    std::vector<Made> made;
    // The checks run inside the event, so parent, layer, scale and touch sphere must be in place
    // by the time listeners hear of a good. The position is stored here too, before the generation
    // force has moved the good away from the generator.
    generator.ItemGenerated.Add(&generator, [&](Item& item) {
        made.push_back({item.Name(), world.Time(), item.GetTransform().Position()});
        EXPECT_EQ(item.GetTransform().Parent(), &generator.GetTransform()) << "made under the generation root";
        EXPECT_EQ(item.Owner().Layer(), 16);
        EXPECT_EQ(item.GetTransform().LocalScale(), Vector3(0.5f));
        const SphereCollider* touch = item.Owner().GetComponent<SphereCollider>();
        ASSERT_NE(touch, nullptr);
        EXPECT_TRUE(touch->IsTrigger());
        EXPECT_FLOAT_EQ(touch->Radius(), 0.6f);
    });
    // A negative start value makes the timing check fail if the callback is never called.
    double calledBack = -1;
    generator.InitWith(Goods({"Apple", "Pear", "Plum"}), 0);
    const double start = world.Time();
    generator.GenerateItems(Callback<>(&generator, [&] { calledBack = world.Time(); }));

    StepSeconds(2);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(NamesOf(generator.Items()), (std::vector<std::string>{"Apple", "Pear", "Plum"}));
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_NEAR(made[i].at - start, 0.5 + 0.25 * double(i), 0.02) << made[i].name;
        EXPECT_LT(Distance(made[i].position, Vector3(1, 2, 3)), 1e-4f) << made[i].name;
    }
    EXPECT_NEAR(calledBack - start, 0.5 + 0.75, 0.02) << "after the wait that follows the last good";
    // The good was made at z = 3, so passing 3.5 takes movement along the force's direction.
    EXPECT_GT(generator.Items()[0]->GetTransform().Position().z, 3.5f) << "pushed by the generation force";
    EXPECT_TRUE(generator.IsItemsGenerated());
}

// Zero delays remove the need to step the world: goods and callback are both done when
// GenerateItems returns. Before InitWith and after Deinit the same call makes nothing and drops
// its callback.
TEST_F(ItemsGeneratorTest, WithoutDelaysAWaveIsMadeInOneFrameAndAnIdleGeneratorNeverCallsBack) {
    ItemsGenerator& generator = MakeGenerator({0, 1, 0}, R"({"_initialDelay": 0, "_generationDelay": 0,
        "_inputColliderRad": 0})");
    int generated = 0;
    int calledBack = 0;
    generator.ItemGenerated.Add(&generator, [&](Item& item) {
        ++generated;
        EXPECT_EQ(item.Owner().GetComponent<SphereCollider>(), nullptr) << "no touch sphere";
    });
    generator.GenerateItems(Callback<>(&generator, [&] { ++calledBack; }));
    Step(3);
    EXPECT_EQ(generated, 0) << "never initialised";
    EXPECT_FALSE(generator.IsItemsGenerated());

    generator.InitWith(Goods({"Apple", "Pear", "Kiwi", "Kiwi"}), 0);
    generator.GenerateItems(Callback<>(&generator, [&] { ++calledBack; }));
    EXPECT_EQ(generated, 4) << "within the call";
    EXPECT_EQ(calledBack, 1);
    // InitWith is not repeated here: the list survives a wave, so the same four goods are made
    // again and the total becomes 8.
    generator.GenerateItems();
    EXPECT_EQ(generator.Items().size(), 8u) << "a second wave adds to the first";

    generator.Deinit();
    EXPECT_FALSE(generator.ItemsToGenerate);
    generator.GenerateItems(Callback<>(&generator, [&] { ++calledBack; }));
    Step(3);
    EXPECT_EQ(generated, 8);
    EXPECT_EQ(calledBack, 1);
    EXPECT_EQ(generator.Items().size(), 8u) << "the goods made stay listed";
}

TEST_F(ItemsGeneratorTest, DestroyingAllGoodsStopsTheRunningWaveSoNothingReachesTheNextLevel) {
    ItemsGenerator& generator = MakeGenerator({0, 1, 0}, R"({"_initialDelay": 0.2, "_generationDelay": 0.2})");
    int calledBack = 0;
    generator.InitWith(Goods({"Apple", "Pear", "Plum", "Kiwi"}), 0);
    generator.GenerateItems(Callback<>(&generator, [&] { ++calledBack; }));
    // Goods are due at 0.2, 0.4, 0.6 and 0.8 seconds, so stopping at 0.5 catches the wave with two
    // made and two to come.
    StepSeconds(0.5);
    ASSERT_EQ(generator.Items().size(), 2u);

    generator.DestroyAllItems();
    EXPECT_TRUE(generator.Items().empty());
    // Two seconds is well past the moment the old wave would have ended. Searching the whole
    // world, not just the generator's list, would also find a good that was made but not listed.
    StepSeconds(2);
    EXPECT_TRUE(LiveGoods().empty()) << "the rest of the wave was never made";
    EXPECT_EQ(calledBack, 0);

    // The generator must be usable again after being stopped. A count of 1 at the end belongs to
    // this second wave, since the first one's callback was dropped with it.
    generator.InitWith(Goods({"Kiwi", "Kiwi"}), 0);
    generator.GenerateItems(Callback<>(&generator, [&] { ++calledBack; }));
    StepSeconds(1);
    EXPECT_EQ(NamesOf(generator.Items()), (std::vector<std::string>{"Kiwi", "Kiwi"}));
    EXPECT_EQ(LiveGoods().size(), 2u);
    EXPECT_EQ(calledBack, 1);
}

TEST_F(ItemsGeneratorTest, CollectedGoodsAreDestroyedAndGoodsLeavingWithTheCustomerAreOnlyForgotten) {
    ItemsGenerator& generator = MakeGenerator({0, 1, 0}, R"({"_initialDelay": 0, "_generationDelay": 0,
        "_isShuffleEnabled": false})");
    generator.InitWith(Goods({"Apple", "Pear", "Plum", "Kiwi"}), 0);
    generator.GenerateItems();
    // These copies outlive the generator's own list, so each good's fate can still be checked
    // after it has been removed from there.
    const std::vector<Ref<Item>> goods(generator.Items().begin(), generator.Items().end());
    goods[0]->SetIsCollected(true);
    goods[1]->SetIsCollected(true);

    generator.DestroyCollectedItems();
    Step();
    EXPECT_FALSE(goods[0]);
    EXPECT_FALSE(goods[1]);
    EXPECT_EQ(NamesOf(generator.Items()), (std::vector<std::string>{"Plum", "Kiwi"}));

    Item& stranger = Spawn("Apple");
    // Three kinds of entry are mixed on purpose: a good the generator lists, one it never made,
    // and one already destroyed. Only the first changes the list; the other two must be passed
    // over without harm.
    const std::vector<Ref<Item>> leaving = {goods[3], &stranger, goods[0]};
    generator.UnlinkItems(leaving);
    Step();
    EXPECT_EQ(NamesOf(generator.Items()), (std::vector<std::string>{"Plum"}));
    EXPECT_TRUE(goods[3]) << "unlinked, not destroyed";
    EXPECT_TRUE(Ref<Item>(&stranger));

    // Only the plum is still listed, so it alone is destroyed. The kiwi survives because unlinking
    // ended the generator's hold on it.
    generator.DestroyAllItems();
    Step();
    EXPECT_FALSE(goods[2]);
    EXPECT_TRUE(goods[3]) << "no longer the generator's";
}

TEST_F(ItemsGeneratorTest, ADistributionSpreadsTheGoodsWithinItsExtents) {
    ItemsGenerator& generator = MakeGenerator({0, 5, 0}, R"({"_initialDelay": 0, "_generationDelay": 0})");
    auto& square = generator.Owner().AddComponent<ItemsGeneratorSquareDistribution>();
    // Extents reach to both sides of the generator: x within 1 either way, z within 2, and a zero
    // keeps y at exactly 5.
    square.SetDistributionExtents({1, 0, 2});
    generator.SetDistributionModule(&square);
    std::vector<Vector3> places;
    generator.ItemGenerated.Add(&generator, [&](Item& item) { places.push_back(item.GetTransform().Position()); });
    std::vector<Ref<Item>> many(40, &Template("Apple"));
    generator.InitWith(many, 0);
    generator.GenerateItems();

    ASSERT_EQ(places.size(), 40u);
    float widest = 0;
    for (const Vector3& place : places) {
        EXPECT_LE(std::abs(place.x), 1.0f);
        EXPECT_FLOAT_EQ(place.y, 5);
        EXPECT_LE(std::abs(place.z), 2.0f);
        widest = std::max(widest, std::abs(place.z));
    }
    // If places are spread evenly over z from -2 to 2, each has an even chance of lying within 1
    // of the middle. All 40 doing so has a chance of about one in a million million, so this check
    // does not hang on luck.
    EXPECT_GT(widest, 1.0f) << "spread, not piled";
}

} // namespace
