/*
 * Tests of the fridge mini-game on a hierarchy built in code: a Refrigerator at the root, with a
 * generator and a target checker wired into its fields and three shelves of three empty places.
 * Tests fill the places either by letting the fridge generate goods or by naming them through
 * Arrange. They then act through Drop and read the result back with Names, At or the completions
 * counter. Where goods are let go, InitWith comes before Arrange and Arrange before Drop.
 */
#include "MiniGames/Refrigerator/Refrigerator.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Framework/DesignerReference.h"
#include "Items/Support/GoodsCatalogue.h"
#include "Items/Support/ItemsTestWorld.h"
#include "MiniGames/Refrigerator/RefrigeratorItemsGenerator.h"
#include "MiniGames/Refrigerator/RefrigeratorTargetChecker.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

/// A fridge of three shelves of places one unit apart (shelves two units apart) with its checker box, stocked from
/// the fixture goods.
class RefrigeratorTest : public ItemsTestWorld {
protected:
    static constexpr int PlacesPerShelf = 3;

    // The box is a spawned melon at x = 5, while every place has x = 0, so it stands clear of the
    // shelves.
    RefrigeratorTest() {
        for (const char* name : {"Apple", "Pear", "Plum"})
            catalogue.Add(Template(name), ItemCategory::Fruits);
        SceneObject& root = SceneObject::Create("Fridge");
        fridge = &root.AddComponent<Refrigerator>();
        generator = &SceneObject::Create("Generator", &root.GetTransform()).AddComponent<RefrigeratorItemsGenerator>();
        SceneObject& box = Spawn("Melon", Vector3(5, 0, 0)).Owner();
        checker = &box.AddComponent<RefrigeratorTargetChecker>();
        // The numbers in the JSON are indexes into the reference list after it: 0 is the
        // generator, and 1, the single custom box, is the checker. Changing the order of the list
        // changes the wiring.
        SetFields(*fridge, R"({"_generator": 0, "_customBoxes": [1]})", {generator.Get(), checker.Get()});
        for (int s = 0; s < 3; ++s) {
            Refrigerator::Shelf& shelf = fridge->Anchors().emplace_back();
            for (int p = 0; p < PlacesPerShelf; ++p) {
                SceneObject& place = SceneObject::Create("Place", &root.GetTransform());
                place.GetTransform().SetPosition(PlaceAt(s, p));
                // A place starts with its root and no good, so it has to be filled before At may
                // be used on it.
                shelf.Placements().push_back({&place.GetTransform(), nullptr});
            }
        }
        checker->TargetCompleted.Add(checker.Get(), [this] { ++completions; });
    }

    // Shelves rise along y and places run along z: shelf 1, place 2 is at (0, 2, 2).
    static Vector3 PlaceAt(int shelf, int place) { return Vector3(0, 2.0f * float(shelf), float(place)); }

    /// Sets the goods of every place by name, shelf by shelf, held still as the generator holds them.
    void Arrange(const std::vector<std::vector<const char*>>& shelves) {
        // Shelves past the end of the list keep whatever they held, so a single row refills shelf
        // 0 alone.
        for (size_t s = 0; s < shelves.size(); ++s)
            for (size_t p = 0; p < shelves[s].size(); ++p) {
                Refrigerator::ItemPlacement& place = fridge->Anchors()[s].Placements()[p];
                // The old good is destroyed at once and not at a later step, so the new one is not
                // spawned into a body standing on the same spot.
                if (Item* old = place.Item.Get())
                    World::Current().DestroyImmediate(old->Owner());
                Item& good = Spawn(shelves[s][p], place.Root()->Position());
                good.SetIsKinematic(true);
                place.SetItem(good);
                // No generation runs here, so the event is raised by hand; listeners then hear of
                // these goods as they would of generated ones.
                generator->InvokeItemGenerated(good);
            }
    }
    // An empty place reads as "none", so a gap shows up in a failed comparison and no null good is
    // read.
    std::vector<std::vector<std::string>> Names() const {
        std::vector<std::vector<std::string>> names;
        for (const Refrigerator::Shelf& shelf : fridge->Anchors()) {
            auto& row = names.emplace_back();
            for (const Refrigerator::ItemPlacement& place : shelf.Placements())
                row.push_back(place.Item ? place.Item->Name() : "none");
        }
        return names;
    }
    // Gives the good that is on the place now, so after a swap the same indexes give another good.
    // The place must not be empty.
    Item& At(int shelf, int place) { return *fridge->Anchors()[size_t(shelf)].Placements()[size_t(place)].Item; }
    /// Lets go of a good held at a world point, as the drag input does at the end of a drag.
    void Drop(Item& good, Vector3 at) {
        // The good is moved before the release is raised, because the place it lands on depends on
        // where it is at that moment.
        good.GetTransform().SetPosition(at);
        PointerEvent release;
        good.DragEnded.Raise(good, release);
    }

    GoodsCatalogue catalogue;
    Ref<Refrigerator> fridge;
    Ref<RefrigeratorItemsGenerator> generator;
    Ref<RefrigeratorTargetChecker> checker;
    int completions = 0;
};

TEST_F(RefrigeratorTest, EveryPlaceGetsAGoodAndEachKindComesAsOftenAsAShelfHasPlaces) {
    fridge->InitWith(Goods({"Apple", "Pear", "Plum"}), 5);
    int callbacks = 0;
    fridge->GenerateItems(Callback<>(fridge.Get(), [&] { ++callbacks; }));

    // No step has passed since the call, so the callback must have run before GenerateItems
    // returned.
    EXPECT_EQ(callbacks, 1);
    std::map<std::string, int> counts;
    for (const Refrigerator::Shelf& shelf : fridge->Anchors())
        for (const Refrigerator::ItemPlacement& place : shelf.Placements()) {
            // Fatal, because the next checks read through the good.
            ASSERT_TRUE(place.Item);
            EXPECT_EQ(&place.Item->GetTransform().Parent()->Owner(), &place.Root()->Owner());
            EXPECT_EQ(place.Item->GetTransform().LocalPosition(), Vector3(0));
            EXPECT_TRUE(place.Item->IsKinematic());
            ++counts[place.Item->Name()];
        }
    // Nine places shared by three kinds make three of each. Which good went where is not compared.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"Apple", 3}, {"Pear", 3}, {"Plum", 3}}));
    EXPECT_EQ(fridge->Items().size(), 9u);

    // An empty callback is accepted here. The count must stay at nine and not grow to eighteen.
    fridge->GenerateItems({});
    Step();
    EXPECT_EQ(fridge->Items().size(), 9u) << "a second generation replaces the goods";
}

TEST_F(RefrigeratorTest, APackFillsTheShelvesWithItsGroupAndItself) {
    generator->InitWith(Goods({"FruitBasket"}), 0);
    // One pack gives four entries, its two group goods and then itself twice, so the kinds are a
    // list with repeats. Their order counts in this comparison.
    EXPECT_EQ(NamesOf(generator->Kinds()), (std::vector<std::string>{"Apple", "Pear", "Fruit Basket", "Fruit Basket"}));
}

TEST_F(RefrigeratorTest, TheFridgeIsOnlyFilledThroughTheOverloadThatNamesIt) {
    log.Expect("Refrigerator: Used wrong GenerateItems method! Check Obsolete warnings!");
    generator->InitWith(Goods({"Apple"}), 0);
    // The cast makes the call through the base class, whose overload takes just a callback. It
    // logs the message, and two seconds later still nothing has been generated.
    static_cast<ItemsGenerator&>(*generator).GenerateItems({});
    StepSeconds(2);
    EXPECT_FALSE(generator->IsItemsGenerated());
}

TEST_F(RefrigeratorTest, AFridgeWithoutItsCheckerSaysSo) {
    log.Expect("Refrigerator: Set up RefrigeratorTargetChecker as a CustomBox!");
    // The boxes are emptied before InitWith, so the fridge finds no checker among them and
    // TargetChecker() stays null.
    fridge->CustomBoxes().clear();
    fridge->InitWith(Goods({"Apple", "Pear", "Plum"}), 0);
    EXPECT_EQ(fridge->TargetChecker(), nullptr);
}

TEST_F(RefrigeratorTest, AShelfNamesItsCommonestKindAndTheFirstGoodThatDoesNotBelong) {
    struct Case {
        std::vector<const char*> goods;
        const char* main;
        const char* wrong; ///< nullptr for none
    };
    // The commonest kind wins wherever it stands, so Pear, Apple, Apple has Apple as its main kind
    // and the leading Pear as wrong. When all counts are equal the first good decides: Pear,
    // Apple, Plum gives Pear, and Apple is the first that differs.
    const Case cases[] = {
        {{"Apple", "Apple", "Apple"}, "Apple", nullptr},
        {{"Apple", "Pear", "Apple"}, "Apple", "Pear"},
        {{"Pear", "Apple", "Apple"}, "Apple", "Pear"},
        {{"Pear", "Apple", "Plum"}, "Pear", "Apple"},
    };
    for (const Case& row : cases) {
        Arrange({row.goods});
        const auto [main, wrong] = fridge->Anchors()[0].GetWrongItem();
        EXPECT_EQ(main, Template(row.main).Id()) << row.goods[0] << row.goods[1] << row.goods[2];
        EXPECT_EQ(wrong ? wrong->Name() : "none", row.wrong ? row.wrong : "none");
    }
}

TEST_F(RefrigeratorTest, TheHintTakesTheStrayGoodToAGoodOfItsShelfsKindOnALaterShelf) {
    fridge->InitWith(Goods({"Apple", "Pear", "Plum"}), 0);
    // Shelf 0 is uniform and is passed over. Shelf 1 is mostly Pear, with a stray Plum at (1, 1),
    // and the first Pear on a later shelf is at (2, 1), so the hint runs between these two.
    Arrange({{"Apple", "Apple", "Apple"}, {"Pear", "Plum", "Pear"}, {"Plum", "Pear", "Plum"}});
    auto [from, to] = fridge->GetTutorialTargets();
    EXPECT_EQ(from.Get(), &At(1, 1).GetTransform());
    EXPECT_EQ(to.Get(), &At(2, 1).GetTransform());

    Arrange({{"Apple", "Apple", "Apple"}, {"Pear", "Pear", "Pear"}, {"Plum", "Apple", "Plum"}});
    std::tie(from, to) = fridge->GetTutorialTargets();
    EXPECT_FALSE(from) << "the only mixed shelf is the last";
    EXPECT_FALSE(to);
}

TEST_F(RefrigeratorTest, ADropSwapsWithTheNearestPlaceAndTheLastSwapCompletesTheChecker) {
    fridge->InitWith(Goods({"Apple", "Pear", "Plum"}), 0);
    // One swap solves this layout: the Pear at (0, 1) for the Apple at (1, 0).
    Arrange({{"Apple", "Pear", "Apple"}, {"Apple", "Pear", "Pear"}, {"Plum", "Plum", "Plum"}});
    // The reference follows the good and not the place, so it still means this Pear after the
    // swap.
    Item& stray = At(0, 1);

    // The good is 0.3 up and 0.2 along from home, while its neighbour is still 0.8 along, so home
    // stays the nearest place.
    Drop(stray, PlaceAt(0, 1) + Vector3(0, 0.3f, 0.2f));
    EXPECT_EQ(Names()[0], (std::vector<std::string>{"Apple", "Pear", "Apple"})) << "dropped at home, it settles back";
    EXPECT_EQ(completions, 0);

    // The point is lowered by CompensateGrabAnchor() and then raised by 0.4. With that height
    // allowed for, it is well within half of the two units between shelves, so place (1, 0) is the
    // nearest.
    Drop(stray, PlaceAt(1, 0) - Vector3(0, fridge->CompensateGrabAnchor(), 0) + Vector3(0, 0.4f, 0));
    EXPECT_EQ(Names()[0], (std::vector<std::string>{"Apple", "Apple", "Apple"}));
    EXPECT_EQ(Names()[1], (std::vector<std::string>{"Pear", "Pear", "Pear"}));
    EXPECT_EQ(completions, 1) << "complete at once, while the goods still move";
    // The Pear already belongs to (1, 0), so this drop swaps nothing and must not complete the
    // checker again.
    Drop(stray, PlaceAt(1, 0));
    EXPECT_EQ(completions, 1) << "the checker completes once";

    // The places change hands at once, but the goods need time to travel to them, so positions are
    // compared only after half a second.
    StepSeconds(0.5);
    EXPECT_NEAR(Distance(stray.GetTransform().Position(), PlaceAt(1, 0)), 0, 1e-3f);
    EXPECT_NEAR(Distance(At(0, 1).GetTransform().Position(), PlaceAt(0, 1)), 0, 1e-3f);
}

} // namespace
