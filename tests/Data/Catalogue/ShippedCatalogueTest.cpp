/*
 * Holds the game's own data against the code that consumes it: goods must be listed, linked and
 * unlockable, colliders must fit their models, and the order factories must draw orders that can
 * be finished with owned goods. The listing tests rest on a split of the goods into ordinary ones,
 * ones of a level kind's own category, and the rest. The tests of random, VIP and plain visits
 * share one check of a finished part, which reads the save, so the save has to be set before an
 * order is drawn and checked. A change of data alone can fail these tests.
 */
#include "Data/Catalogue/CatalogueTest.h"

#include "Data/Factories/RandomCustomersOrderFactory.h"
#include "Data/Factories/VipCustomersOrderFactory.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Items/Modules/Data/ColorDataModule.h"
#include "Items/Modules/Data/IntDataModule.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using testing::UnorderedElementsAre;

/// The catalogue, goods and settings that the game ships, on a new save.
class ShippedCatalogueTest : public CatalogueWorld {
protected:
    void SetUp() override {
        // The base set-up comes first, and the library is fetched after it. The helpers and tests
        // use the pointer without a null check.
        CatalogueWorld::SetUp();
        library = &Library();
    }

    static std::string NameOf(const CatalogueGood& good) { return ItemsLibrary::ItemOf(good)->Owner().Name(); }
    /// The goods of the first entries of the categories, which orders draw from and the shop sells.
    std::vector<CatalogueGood> OrdinaryGoods() const {
        // The list is built anew and returned by value, so a caller may keep or change it without
        // touching the catalogue.
        std::vector<CatalogueGood> goods;
        for (ItemCategory category : {ItemCategory::Fruits, ItemCategory::Veges, ItemCategory::Food,
                                      ItemCategory::Candies, ItemCategory::Money})
            for (const CatalogueGood& good : library->GetItems(category))
                goods.push_back(good);
        return goods;
    }
    // Rebuilds the whole list for each question and then scans it, so asking inside a loop over
    // all goods costs roughly the square of their number.
    bool IsOrdinary(const CatalogueGood& good) const { return std::ranges::count(OrdinaryGoods(), good) > 0; }
    /// Goods of a level kind's own category (toys, fridge drinks...), which only that kind orders and nobody sells.
    bool IsOfAKindsOwnCategory(const CatalogueGood& good) const {
        // Only the category is looked at. The half of a fruit is listed under Fruits, so it is
        // neither ordinary nor of a kind's own category, and that remaining group is what the test
        // of halves and twins examines. The five categories here must stay the same as those in
        // OrdinaryGoods.
        const ItemCategory category = library->GetCategoryFor(library->GetId(good));
        return category != ItemCategory::Fruits && category != ItemCategory::Veges && category != ItemCategory::Food &&
               category != ItemCategory::Candies && category != ItemCategory::Money;
    }

    ItemsLibrary* library = nullptr;
};

TEST_F(ShippedCatalogueTest, EveryGoodIsListedOnceWithEnoughOfEachKindAndAThirdLeftToUnlock) {
    // Starts from the item templates rather than from the catalogue, so a template that was added
    // without a catalogue entry is caught.
    for (const std::string& name : Resources::Names("templates/items/"))
        EXPECT_TRUE(library->IsItemExist(Good(name).Id())) << name << " is not in the catalogue";

    EXPECT_GE(library->GetItems(ItemCategory::Fruits).size(), 10u);
    EXPECT_GE(library->GetItems(ItemCategory::Veges).size(), 8u);
    EXPECT_GE(library->GetItems(ItemCategory::Food).size(), 6u);
    EXPECT_GE(library->GetItems(ItemCategory::Candies).size(), 8u);
    EXPECT_GE(library->GetItems(ItemCategory::BoxPairs).size(), 6u);
    EXPECT_GE(library->GetItems(ItemCategory::HorrorBoxPairs).size(), 4u);
    // A multiset keeps duplicates, so two notes of the same value fail the comparison below, where
    // a set would hide the second.
    std::multiset<int> notes;
    for (const CatalogueGood& note : library->GetItems(ItemCategory::Money)) {
        const IntDataModule* value = ItemsLibrary::ItemOf(note)->TryGetModule<IntDataModule>();
        ASSERT_NE(value, nullptr) << NameOf(note);
        notes.insert(value->Data());
        EXPECT_TRUE(library->IsAvailable(note));
    }
    EXPECT_THAT(notes, UnorderedElementsAre(1, 5, 10, 20, 50));

    std::set<Guid> unlockedOnTheMap;
    // Gathers the ids that the map's steps unlock, for the check of locked goods below. Each id
    // must also resolve to a good, or the step would unlock nothing.
    for (const ProgressionStep& step : GameSettings::RequireInstance().GetMetaGameSettings().Progression())
        for (const Guid& id : step.ContentIds()) {
            EXPECT_TRUE(library->GetItem(id)) << id.ToString() << " of " << step.ObjectId() << " is no good";
            unlockedOnTheMap.insert(id);
        }
    int goods = 0;
    int locked = 0;
    for (const CatalogueGood& good : OrdinaryGoods()) {
        ++goods;
        if (library->IsAvailable(good))
            continue;
        ++locked;
        // A locked good needs a map step that names its id, and its category must have something
        // for sale even while this good is locked.
        Guid id = library->GetId(good);
        EXPECT_TRUE(unlockedOnTheMap.contains(id)) << NameOf(good) << " is locked and the map never unlocks it";
        EXPECT_TRUE(library->HasItemsForSale(library->GetCategoryFor(id)));
    }
    // The two bounds keep the locked share between a quarter and two fifths, multiplied out so
    // that integer division rounds nothing away. With 40 goods, 10 to 16 of them may be locked.
    EXPECT_GE(locked * 4, goods) << "about a third of the goods are left to unlock";
    EXPECT_LE(locked * 5, goods * 2);
}

TEST_F(ShippedCatalogueTest, HalvesAndSpoiledTwinsAreReachedOnlyThroughTheirFreshGoods) {
    std::set<std::string> reached;
    for (const CatalogueGood& good : OrdinaryGoods()) {
        ItemCategory category = library->GetCategoryFor(library->GetId(good));
        // Either link may be empty, as not every good has a half or a spoiled twin.
        for (CatalogueGood linked : {library->GetHalf(good), library->GetSpoiledVersion(good)}) {
            if (!linked)
                continue;
            Guid id = library->GetId(linked);
            EXPECT_EQ(library->GetItem(id), linked) << NameOf(linked) << " is not the catalogue's own";
            EXPECT_EQ(library->GetCategoryFor(id), category) << NameOf(linked);
            EXPECT_FALSE(IsOrdinary(linked)) << NameOf(linked) << " could be drawn or sold as a good of its own";
            reached.insert(NameOf(linked));
        }
    }
    // The opposite direction: a good left over after the split must have been met through some
    // link above, or no order could lead to it.
    for (const CatalogueGood& good : library->GetAllItems())
        if (!IsOrdinary(good) && !IsOfAKindsOwnCategory(good)) {
            EXPECT_TRUE(reached.contains(NameOf(good))) << NameOf(good) << " belongs to no fresh good";
        }
    // Names are collected in a set, so a half or twin that two goods share counts once. Adding or
    // removing one in the data means changing this number.
    EXPECT_EQ(reached.size(), 15u) << "nine halves and six spoiled twins";

    for (const CatalogueGood& fruit : library->GetItems(ItemCategory::Fruits))
        EXPECT_TRUE(ItemsLibrary::ItemOf(fruit)->IsModuleExists<ColorDataModule>()) << NameOf(fruit);
}

/// The box around a collider in its object's space.
MeshBounds ColliderBounds(const Collider& collider) {
    Vector3 center = collider.Center();
    // Stays zero for other kinds of collider, whose box shrinks to a point at the centre. The size
    // comparison in the test then fails on each axis where the model is longer than 0.02.
    Vector3 half(0);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        half = box->Size() * 0.5f;
    else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        half = Vector3(sphere->Radius());
    else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        half = Vector3(capsule->Radius());
        // The height counts the round ends, and a capsule is never shorter than its two caps
        // together. With radius 0.2, a height of 0.6 gives a half length of 0.3 along the axis,
        // while a height of 0.3 gives 0.2 instead of 0.15.
        half[capsule->Axis()] = std::max(capsule->Height() * 0.5f, capsule->Radius());
    }
    return {center - half, center + half};
}

TEST_F(ShippedCatalogueTest, GoodsRestOnTheTableInsideCollidersThatFitTheirModels) {
    for (const CatalogueGood& good : library->GetAllItems()) {
        Item& item = *ItemsLibrary::ItemOf(good);
        SCOPED_TRACE(NameOf(good));
        // The fatal checks guard the dereferences that follow, so the test ends at the first good
        // that lacks a body, a renderer, a mesh or its single collider. The trace names that good.
        ASSERT_NE(item.GetRigidbody(), nullptr);
        ASSERT_NE(item.MeshRenderer(), nullptr);
        const Mesh* mesh = item.MeshRenderer()->GetMesh().Get();
        ASSERT_NE(mesh, nullptr);
        std::vector<Collider*> colliders = item.Owner().GetComponents<Collider>();
        ASSERT_EQ(colliders.size(), 1u);
        MeshBounds model = mesh->Bounds();
        MeshBounds shape = ColliderBounds(*colliders[0]);

        EXPECT_NEAR(model.min.y, 0, 0.03) << "the model's origin is at its bottom";
        EXPECT_NEAR(shape.min.y, model.min.y, 0.03) << "the collider rests where the model does";
        // The longest side of the model is what counts, so a flat or thin good passes as long as
        // one side reaches 0.15.
        float across = std::max({model.Size().x, model.Size().y, model.Size().z});
        EXPECT_GE(across, 0.15f);
        EXPECT_LE(across, 0.9f);
        // A donut's collider is its ring alone, which the stacks rest on; its topping may rise above it.
        const ItemCategory category = library->GetCategoryFor(library->GetId(good));
        if (category == ItemCategory::Donuts || category == ItemCategory::HorrorDonuts)
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            float size = model.Size()[axis];
            // A quarter of the model's size is allowed, but at least 0.02 so that thin models are
            // not held to a hair. A side of 0.4 may differ by 0.1; a side of 0.04 would get only
            // 0.01 and is given 0.02.
            EXPECT_NEAR(shape.Size()[axis], size, std::max(0.25f * size, 0.02f)) << "axis " << axis;
            EXPECT_NEAR(shape.Center()[axis], model.Center()[axis], 0.04f) << "axis " << axis;
        }
    }
}

TEST_F(ShippedCatalogueTest, TheSettingsShipPlayableValues) {
    GameSettings& settings = GameSettings::RequireInstance();

    EXPECT_EQ(settings.GetInputModuleType(), InputModuleType::Tap);
    EXPECT_EQ(settings.GetTargetFrameRateMode(), ZorvTools::TargetFrameRateMode::LimitedTo60Hz);
    // Collects the categories that have an order row. The unlock and VIP sequences below may name
    // only these, since the factories look a row up by its category.
    std::set<OrdersCategory> rows;
    for (const RandomOrdersCategory& row : settings.RandomLevels()) {
        rows.insert(row.GetOrdersCategory());
        EXPECT_NE(row.Setting(), CustomersOrder::TargetSetting::BaseBoxes);
        EXPECT_FALSE(row.ItemsCategories().empty());
    }
    EXPECT_TRUE(rows.contains(OrdersCategory::Sweets));
    EXPECT_TRUE(rows.contains(OrdersCategory::CandyShovel));
    ASSERT_FALSE(settings.OrdersCategoriesUnlockSequence().empty());
    EXPECT_EQ(settings.OrdersCategoriesUnlockSequence().front().Levels, 0) << "something is open from the start";
    for (const OrdersCategoryUnlockStep& step : settings.OrdersCategoriesUnlockSequence())
        EXPECT_TRUE(rows.contains(step.Category));
    ASSERT_FALSE(settings.VipOrdersCategoriesSequence().empty());
    for (OrdersCategory category : settings.VipOrdersCategoriesSequence())
        EXPECT_TRUE(rows.contains(category)) << "a VIP visit needs its row";

    EXPECT_GT(settings.GetNonTargetCountFor(1), 0);
    EXPECT_GE(settings.TotalPrice().x, 1);
    // Strictly greater, so the price range cannot collapse to a single value.
    EXPECT_GT(settings.TotalPrice().y, settings.TotalPrice().x);
    const std::vector<int32_t>& notes = settings.CustomerBanknotes();
    ASSERT_FALSE(notes.empty());
    EXPECT_GT(notes.front(), 0);
    // Ascending order makes the first note the smallest, so the check on it above covers the whole
    // list.
    EXPECT_TRUE(std::ranges::is_sorted(notes));

    for (ItemCategory category : {ItemCategory::Fruits, ItemCategory::Veges, ItemCategory::Food, ItemCategory::Candies})
        EXPECT_GT(library->GetPriceFor(category), 0) << "goods for money need a price";
    const MetaGameSettings& meta = settings.GetMetaGameSettings();
    EXPECT_GT(meta.GetMapObjectPrices(0)[0], 0);
    EXPECT_EQ(meta.GetLevel(0), 1);
    EXPECT_FALSE(meta.MainMapZones().empty());
}

/// Whether a part can be finished with what a player owns: goods of the row's categories, each owned, none missing.
void ExpectFillable(const IItemsCatalogue& catalogue, const RandomOrdersCategory& row, const CustomersOrder& part) {
    // A fatal check leaves only this helper and not the test that called it. The calling test goes
    // on unless it asks HasFailure(), as the loop over shipped rows does.
    ASSERT_TRUE(part.HasTargetItems()) << "a part without goods";
    GameSettings& settings = GameSettings::RequireInstance();
    std::map<Guid, int> pieces;
    std::vector<Guid> kinds;
    for (const CatalogueGood& good : *part.TargetItems()) {
        ASSERT_TRUE(good);
        Guid id = catalogue.GetId(good);
        EXPECT_EQ(catalogue.GetItem(id), good);
        EXPECT_TRUE(catalogue.IsAvailable(good)) << "a good the player does not own";
        // Exactly one match: the good's category must be in the row, and the row must not list it
        // twice.
        EXPECT_EQ(std::ranges::count(row.ItemsCategories(), catalogue.GetCategoryFor(id)), 1);
        // The old count is zero only at the first sight of an id, so kinds holds each id once.
        // Goods A, A, B give two kinds, with two pieces of A and one of B.
        if (pieces[id]++ == 0)
            kinds.push_back(id);
    }
    // A shovel order is a single kind of good, repeated up to the configured total.
    if (row.Setting() == CustomersOrder::TargetSetting::CandyShovel) {
        EXPECT_EQ(kinds.size(), 1u);
        EXPECT_EQ(pieces[kinds[0]], settings.CandyShovelTotal());
        return;
    }
    if (row.Setting() == CustomersOrder::TargetSetting::BoxPairs ||
        row.Setting() == CustomersOrder::TargetSetting::HorrorBoxPairs) {
        EXPECT_EQ(int(kinds.size()), settings.BoxPairsItems()) << "one of each toy, hidden twice on the table";
        // As many kinds as goods means that no toy is asked for twice.
        EXPECT_EQ(kinds.size(), part.TargetItems()->size());
        EXPECT_EQ(part.Sorting(), CustomersOrder::SortMode::ManualBoxesInit);
        return;
    }
    // The remaining settings have no rule on amounts here; the checks on each good above are all
    // they get.
    if (row.Setting() != CustomersOrder::TargetSetting::Sweets)
        return;
    int completed = GameSaveData::Instance().CompletedSortingLevels();
    // The first two sorting levels ask for an exact number of kinds: one with none completed, two
    // with one completed. From two completed on, zero stands for "no exact number", and only the
    // upper limit below applies.
    size_t wanted = completed < 2 ? size_t(completed + 1) : 0;
    if (wanted) {
        EXPECT_EQ(kinds.size(), wanted) << "a short pool gave fewer kinds than the table wants";
    }
    EXPECT_LE(int(kinds.size()), settings.BoxesInRandomOrder().y);
    for (const auto& [id, count] : pieces) {
        // Applies to each kind by itself: its number of pieces must lie within the multiplier
        // range, both ends included.
        EXPECT_GE(count, settings.SortingItemsMultiplier().x);
        EXPECT_LE(count, settings.SortingItemsMultiplier().y);
    }
}

TEST_F(ShippedCatalogueTest, EveryShippedOrderRowCanBeFilledFromWhatANewPlayerOwns) {
    GameSettings& settings = GameSettings::RequireInstance();
    RandomCustomersOrderFactory factory(settings.RandomLevels());
    // Goods are drawn at random, so a fault in a pool may show in only a few draws. Each row is
    // drawn 150 times at each of the four stages, 600 times in all.
    constexpr int Draws = 150;

    // Covers both levels with an exact number of kinds, the first level without one, and a later
    // level.
    for (int completed : {0, 1, 2, 7}) {
        GameSaveData::Instance().SetCompletedSortingLevels(completed);
        for (const RandomOrdersCategory& row : settings.RandomLevels()) {
            size_t owned = factory.GetAvailableItems(row.ItemsCategories()).size();
            // At least two goods are needed whatever the setting says, because the level after the
            // first completed one asks for exactly two kinds.
            EXPECT_GE(owned, size_t(std::max(settings.BoxesInRandomOrder().y, 2)))
                << "the pool of a row is shorter than the most kinds it can ask";
            for (int i = 0; i < Draws; ++i) {
                SCOPED_TRACE(
                    fmt::format("row {}, {} sorting levels done, draw {}", int(row.GetOrdersCategory()), completed, i));
                ExpectFillable(*library, row, factory.CreateCustomersOrder(row, true));
                // Stops at the first bad draw, which the trace identifies, instead of reporting
                // the same fault for hundreds more.
                if (HasFailure())
                    return;
            }
        }
    }
}

TEST_F(ShippedCatalogueTest, EveryVipVisitIsOneFillableOrderOfItsTurnAndSaysSomething) {
    GameSettings& settings = GameSettings::RequireInstance();
    VipCustomersOrderFactory factory(settings.RandomLevels());
    std::set<OrdersCategory> met;
    // Levels 2, 5 and so on up to 77 make 26 visits, which must be enough to go once through the
    // whole VIP sequence.
    for (int level = 2; level < 80; level += 3) {
        ComplexOrder visit = factory.CreateComplexOrder(level);
        ASSERT_EQ(visit.Orders().size(), 1u);
        ASSERT_TRUE(visit.Quote());
        EXPECT_FALSE(visit.Quote()->empty());
        const CustomersOrder& part = visit.Orders()[0];
        const RandomOrdersCategory* row = factory.GetOrdersCategory(part.GetOrdersCategory());
        ASSERT_NE(row, nullptr);
        ExpectFillable(*library, *row, part);
        met.insert(part.GetOrdersCategory());
        // The count of passed VIP visits selects the next entry of the sequence. Without this step
        // each turn would serve the same kind.
        GameSaveData::Instance().SetVipLevelsPassed(GameSaveData::Instance().VipLevelsPassed() + 1);
    }
    // The set drops repeats, so the sizes agree only if each entry was met and the sequence names
    // no category twice.
    EXPECT_EQ(met.size(), settings.VipOrdersCategoriesSequence().size()) << "every VIP kind comes in its turn";
}

TEST_F(ShippedCatalogueTest, PlainVisitsOfTheFirstDaysCanBeFilled) {
    GameSettings& settings = GameSettings::RequireInstance();
    RandomCustomersOrderFactory factory(settings.RandomLevels());

    // One visit per level is enough here. The row test draws each row many times, while this one
    // goes through the choice of rows and the joining of their parts into a visit.
    for (int level = 0; level < 30; ++level) {
        ComplexOrder visit = factory.CreateComplexOrder(level);
        ASSERT_FALSE(visit.Orders().empty()) << "level " << level;
        for (const CustomersOrder& part : visit.Orders())
            ExpectFillable(*library, *factory.GetOrdersCategory(part.GetOrdersCategory()), part);
    }
}

} // namespace

TEST_F(ShippedCatalogueTest, EveryKindOpensOnAVisitThatIsFollowedByAPlainOne) {
    // A newly opened kind is forced into the next order, and a VIP visit would drop that; so no kind may open at the
    // end of a visit that comes just before a VIP one. Every finished visit moves the progress towards the next kind.
    const GameSettings& settings = GameSettings::RequireInstance();
    const std::vector<OrdersCategoryUnlockStep>& sequence = settings.OrdersCategoriesUnlockSequence();
    ASSERT_FALSE(sequence.empty());
    size_t next = 0;
    // Kinds with no levels to wait are open from the start, so progress never has to open them.
    while (next < sequence.size() && sequence[next].Levels <= 0)
        ++next;
    float progress = 0;
    int level = 0;
    // The limit of 100 ends the loop if a kind's increase is zero or tiny. The check after the
    // loop then fails instead of the test hanging.
    for (; next < sequence.size() && level < 100; ++level) {
        progress += settings.GetNextOrderCategoryIncrease(sequence[next].Category);
        if (progress < 1)
            continue;
        // What exceeds 1 is dropped and not carried over to the next kind. With an increase of
        // 0.4, progress runs 0.4, 0.8, 1.2, so the kind opens at level 2, the third visit, and
        // level 3 must not be a VIP one.
        progress = 0;
        EXPECT_FALSE(settings.IsVipLevelAvailable(level + 1))
            << EnumNames::NameOf(typeid(OrdersCategory), int64_t(sequence[next].Category)) << " opens after visit "
            << level + 1 << " and the next visit is a VIP one";
        ++next;
    }
    EXPECT_EQ(next, sequence.size()) << "every kind opens";
    // The level is raised once more after the last opening, so it equals the number of visits
    // played.
    EXPECT_LE(level, 20) << "within the first twenty visits";
}
