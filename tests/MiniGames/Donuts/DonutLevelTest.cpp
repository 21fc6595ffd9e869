#include "MiniGames/Donuts/DonutLevel.h"
#include "Data/Save/GameSaveData.h"
#include "Engine/Content/Resources.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/InputModules/SimpleTapModule.h"
#include "MiniGames/Donuts/DonutBox.h"
#include "MiniGames/Donuts/DonutGenerator.h"
#include "MiniGames/Donuts/DonutResultBox.h"
#include "MiniGames/Donuts/DonutTable.h"
#include "MiniGames/Donuts/DonutTapModule.h"
#include "MiniGames/Donuts/DonutTargets.h"
#include "MiniGames/Donuts/DonutsConfigItem.h"
#include "MiniGames/LevelSetting.h"
#include "MiniGames/Support/ShopWorld.h"
#include "UI/Tutorials/DonutTutorialTableModule.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Setting = CustomersOrder::TargetSetting;
using Stacks = std::vector<std::vector<int>>;
using Move = std::pair<int, int>;

const char* const Donuts[] = {"StrawberryDonut", "ChocolateDonut", "VanillaDonut", "MintDonut", "LemonDonut"};

bool IsSolved(const Stacks& stacks, size_t lenght) {
    for (const std::vector<int>& stack : stacks) {
        if (stack.empty())
            continue;
        if (stack.size() != lenght)
            return false;
        for (int kind : stack)
            if (kind != stack.front())
                return false;
    }
    return true;
}

std::string Key(const Stacks& stacks) {
    std::string key;
    for (const std::vector<int>& stack : stacks) {
        for (int kind : stack)
            key += char('a' + kind);
        key += '|';
    }
    return key;
}

/// How far the stacks are from sorted: the donuts above each stack's one-kind bottom, and each kind's bottom runs
/// beyond its first.
int Distance(const Stacks& stacks) {
    int distance = 0;
    std::vector<int> bottoms;
    for (const std::vector<int>& stack : stacks) {
        if (stack.empty())
            continue;
        size_t run = 1;
        while (run < stack.size() && stack[run] == stack[0])
            ++run;
        distance += int(stack.size() - run);
        if (std::ranges::find(bottoms, stack[0]) != bottoms.end())
            distance += int(run);
        else
            bottoms.push_back(stack[0]);
    }
    return distance;
}

/// A short sequence of moves that sorts the stacks, or none when no sequence does. The search looks first where the
/// stacks come nearest to sorted, yet in the end visits every state, so none means the stacks cannot be sorted.
std::optional<std::vector<Move>> Solve(const Stacks& start, size_t lenght) {
    struct Reached {
        std::string previous;
        Move move;
        int moves = 0;
    };
    struct Open {
        int priority;
        int order;
        Stacks stacks;
        bool operator<(const Open& other) const {
            return priority != other.priority ? priority > other.priority : order > other.order;
        }
    };
    std::unordered_map<std::string, Reached> reached;
    std::priority_queue<Open> open;
    int order = 0;
    reached[Key(start)] = {"", {-1, -1}, 0};
    open.push({Distance(start), order++, start});
    while (!open.empty()) {
        const Stacks at = open.top().stacks;
        open.pop();
        const std::string atKey = Key(at);
        if (IsSolved(at, lenght)) {
            std::vector<Move> moves;
            for (std::string key = atKey; key != Key(start); key = reached[key].previous)
                moves.insert(moves.begin(), reached[key].move);
            return moves;
        }
        const int moves = reached[atKey].moves + 1;
        for (size_t from = 0; from < at.size(); ++from)
            for (size_t to = 0; to < at.size(); ++to) {
                if (from == to || at[from].empty() || at[to].size() >= lenght)
                    continue;
                Stacks next = at;
                next[to].push_back(next[from].back());
                next[from].pop_back();
                if (reached.emplace(Key(next), Reached{atKey, {int(from), int(to)}, moves}).second)
                    open.push({moves + 2 * Distance(next), order++, std::move(next)});
            }
    }
    return std::nullopt;
}

class DonutLevelTest : public ShopWorld {
protected:
    DonutLevelTest() {
        boxesManager->AllTargetsCompleted.Add(&*tablesManager, [this] { ++completions; });
    }

    /// Draws the coming donut table as an order of the given stage of progress does.
    static DonutsTableSetting DrawTable(int played) {
        GameSaveData::Instance().SetDonutsPlayedCount(played);
        DonutLevel::CreateCurrentConfig();
        return DonutLevel::Settings();
    }
    /// An order of the drawn table: its kinds, three of each, or four on four bolts.
    static std::vector<Ref<Item>> OrderGoods(const DonutsTableSetting& table) {
        const int perKind = table.TargetsCount == 4 ? 4 : 3;
        std::vector<Ref<Item>> goods;
        for (int kind = 0; kind < table.DonutsVariantCount; ++kind)
            for (int piece = 0; piece < perKind; ++piece)
                goods.push_back(&Good(std::string("templates/items/") + Donuts[kind]));
        return goods;
    }
    /// The shipped counter, dealt the goods and given its box, as the level flow sets it out.
    DonutTable& Deal(const char* name, Setting setting, const std::vector<Ref<Item>>& goods) {
        SceneObject& counter = Clone(Resources::Template(name));
        table = counter.GetComponent<DonutTable>();
        std::vector<CatalogueGood> listed;
        for (const Ref<Item>& good : goods)
            listed.push_back(good.Get());
        order = CustomersOrder(setting, OrdersCategory::Donuts, listed, CustomersOrder::SortMode::ManualBoxesInit,
                               std::nullopt);
        level = LevelSetting::GetFor(setting);
        table->InitWith(goods, 0);
        boxesManager->ManualInitBoxes(order, table->CustomBoxes());
        level->PrepareLevelToStart(*table, boxesManager->Boxes());
        table->GenerateItems({});
        StepSeconds(2);
        return *table;
    }
    DonutTargets& Layout() { return *table->GetDonutGenerator()->CurrentTarget(); }
    Transform& Bolt(int index) { return *Layout().Targets()[size_t(index)]; }
    /// The stacks by kind, numbered in the order the kinds first appear in the order.
    Stacks Kinds() {
        std::vector<Guid> kinds;
        Stacks stacks;
        for (size_t bolt = 0; bolt < Layout().Targets().size(); ++bolt) {
            stacks.emplace_back();
            for (const Ref<Item>& donut : Layout().DonutsOn(bolt)) {
                auto found = std::ranges::find(kinds, donut->Id());
                if (found == kinds.end())
                    found = kinds.insert(kinds.end(), donut->Id());
                stacks.back().push_back(int(found - kinds.begin()));
            }
        }
        return stacks;
    }
    /// Taps the bolt the way its tap module is run by a tap on it.
    void Tap(int bolt) {
        Bolt(bolt).Owner().GetComponent<DonutTapModule>()->DoThing();
        Step(2);
    }

    std::unique_ptr<BaseLevel> level;
    CustomersOrder order;
    Ref<DonutTable> table;
    int completions = 0;
};

TEST_F(DonutLevelTest, EveryShippedTableIsDealtOnItsLayoutAndSolvedByTapsOnBothCounters) {
    auto* config = Resources::Load<DonutsConfigItem>(std::string(DonutLevel::ConfigAssetName));
    ASSERT_NE(config, nullptr);
    std::set<std::pair<int, int>> shipped, played;
    for (const DonutsVariants& row : config->Variants)
        for (const DonutsTableSetting& setting : row.Settings)
            shipped.insert({setting.TargetsCount, setting.DonutsVariantCount});

    int deal = 0;
    for (int row = 0; row < int(config->Variants.size()); ++row)
        for (int seed = 1; seed <= 8; ++seed, ++deal) {
            Random::Seed(uint64_t(seed * 31 + row));
            const DonutsTableSetting setting = DrawTable(row);
            played.insert({setting.TargetsCount, setting.DonutsVariantCount});
            const bool horror = deal % 2 == 1;
            Deal(horror ? "templates/tables/HorrorDonutTable" : "templates/tables/DonutTable",
                 horror ? Setting::HorrorDonuts : Setting::Donuts, OrderGoods(setting));
            SCOPED_TRACE(testing::Message() << "row " << row << ", seed " << seed << ", " << setting.TargetsCount
                                            << " bolts of " << setting.DonutsVariantCount << " kinds");

            DonutTargets& layout = Layout();
            ASSERT_EQ(int(layout.Targets().size()), setting.TargetsCount);
            ASSERT_EQ(layout.Lenght(), setting.TargetsCount == 4 ? 4 : 3) << "a solved bolt is one kind's donuts";
            ASSERT_EQ(layout.Items().size(), OrderGoods(setting).size());
            const Stacks dealt = Kinds();
            for (size_t bolt = 0; bolt < dealt.size(); ++bolt) {
                EXPECT_LE(int(dealt[bolt].size()), layout.Lenght());
                if (layout.IsEmptyTarget(Bolt(int(bolt)))) {
                    EXPECT_TRUE(dealt[bolt].empty()) << "bolt " << bolt << " starts empty";
                }
            }
            EXPECT_FALSE(layout.IsTargetReached()) << "play never starts solved";

            const std::optional<std::vector<Move>> moves = Solve(dealt, size_t(layout.Lenght()));
            ASSERT_TRUE(moves) << "every deal can be sorted";
            for (const auto& [from, to] : *moves) {
                Tap(from);
                Tap(to);
                Step(10);
            }
            EXPECT_TRUE(layout.IsSolved());
            EXPECT_EQ(completions, 1) << "the solving move completes the level's box";
            StepSeconds(0.4);
            for (size_t bolt = 0; bolt < layout.Targets().size(); ++bolt)
                for (size_t i = 0; i < layout.DonutsOn(bolt).size(); ++i) {
                    const Vector3 at = layout.DonutsOn(bolt)[i]->GetTransform().Position();
                    const Vector3 seat = Bolt(int(bolt)).Position() + Vector3(0, layout.YOffset() * float(i), 0);
                    EXPECT_NEAR(glm::distance(at, seat), 0, 0.05f) << "donut " << i << " of bolt " << bolt;
                }
            StepSeconds(1);
            for (const Ref<Item>& donut : layout.Items())
                EXPECT_NEAR(donut->GetTransform().LocalScale().x, 0, 1e-4f) << "the sorted donuts shrink away";

            completions = 0;
            Destroy(table->Owner());
            Step();
        }
    EXPECT_EQ(played, shipped) << "every shipped table was dealt";
}

TEST_F(DonutLevelTest, ATapLiftsPutsBackMovesOrIsIgnored) {
    GameSaveData::Instance().SetDonutsPlayedCount(0);
    Random::Seed(3);
    DrawTable(0);
    Deal("templates/tables/DonutTable", Setting::Donuts, OrderGoods(DonutLevel::Settings()));
    DonutTargets& layout = Layout();
    ASSERT_EQ(layout.Targets().size(), 3u);
    auto counts = [&] {
        return std::vector<size_t>{layout.DonutsOn(0).size(), layout.DonutsOn(1).size(), layout.DonutsOn(2).size()};
    };
    ASSERT_EQ(counts(), (std::vector<size_t>{3, 3, 0}));
    const Ref<Item> top = layout.DonutsOn(0).back();
    EXPECT_TRUE(Bolt(0).Owner().GetComponent<SimpleTapModule>()->Statement(*top)) << "a bolt takes every tap";

    Tap(2);
    EXPECT_EQ(layout.ActiveBolt(), nullptr) << "an empty bolt has nothing to lift";

    Tap(0);
    StepSeconds(0.2);
    EXPECT_EQ(layout.ActiveBolt(), &Bolt(0));
    EXPECT_TRUE(top->IsKinematic());
    EXPECT_NEAR(top->GetTransform().Position().y, Bolt(0).Position().y + layout.UpHeight(), 1e-3f);

    Tap(1);
    EXPECT_EQ(layout.ActiveBolt(), &Bolt(0)) << "a full bolt leaves the donut lifted";
    EXPECT_EQ(counts(), (std::vector<size_t>{3, 3, 0}));

    Tap(0);
    StepSeconds(1);
    EXPECT_EQ(layout.ActiveBolt(), nullptr);
    EXPECT_FALSE(top->IsKinematic()) << "put back, it falls onto its stack";
    EXPECT_NEAR(top->GetTransform().Position().y, Bolt(0).Position().y + 2 * layout.YOffset(), 0.05f);

    Tap(0);
    Tap(2);
    StepSeconds(1);
    EXPECT_EQ(counts(), (std::vector<size_t>{2, 3, 1}));
    EXPECT_EQ(layout.DonutsOn(2).back().Get(), top.Get());
    EXPECT_NEAR(glm::distance(top->GetTransform().Position(), Bolt(2).Position()), 0, 0.05f)
        << "it flies over and drops to the foot of the empty bolt";
    EXPECT_NEAR(top->GetTransform().LocalScale().x, 1, 1e-4f) << "its bounce is over";
}

TEST_F(DonutLevelTest, ADealThatComesOutSolvedIsUnsolvedBeforePlay) {
    // Two kinds on two bolts of three come out sorted in one deal of ten.
    for (int seed = 1; seed <= 40; ++seed) {
        Random::Seed(uint64_t(seed));
        DrawTable(0);
        Deal("templates/tables/DonutTable", Setting::Donuts, OrderGoods(DonutLevel::Settings()));
        EXPECT_FALSE(Layout().IsTargetReached()) << "seed " << seed;
        Destroy(table->Owner());
        Step();
    }
}

TEST_F(DonutLevelTest, TheTableFollowsProgressAndTheLastStageStays) {
    auto* config = Resources::Load<DonutsConfigItem>(std::string(DonutLevel::ConfigAssetName));
    const int rows = int(config->Variants.size());
    for (int played : {0, 1, rows - 1, rows, rows + 40}) {
        const DonutsTableSetting drawn = DrawTable(played);
        const DonutsVariants& row = config->Variants[size_t(std::min(played, rows - 1))];
        EXPECT_TRUE(std::ranges::any_of(row.Settings,
                                        [&](const DonutsTableSetting& setting) {
                                            return setting.TargetsCount == drawn.TargetsCount &&
                                                   setting.DonutsVariantCount == drawn.DonutsVariantCount;
                                        }))
            << "after " << played << " donut levels";
    }

    Random::Seed(5);
    DrawTable(0);
    Deal("templates/tables/HorrorDonutTable", Setting::HorrorDonuts, OrderGoods(DonutLevel::Settings()));
    auto& donuts = dynamic_cast<DonutLevel&>(*level);
    EXPECT_EQ(donuts.TrackingName(), "horror_donuts");
    EXPECT_EQ(DonutLevel(false).TrackingName(), "donuts");
    EXPECT_EQ(donuts.GetDonutTable(), table.Get());
    GameSaveData::Instance().SetDonutsPlayedCount(2);
    donuts.PrepareLevelToEnd();
    EXPECT_TRUE(donuts.IsLevelFinished());
    EXPECT_EQ(GameSaveData::Instance().DonutsPlayedCount(), 3) << "horror donut levels count too";
}

TEST_F(DonutLevelTest, TheResultBoxHoldsOneDonutOfEachKindAndFillsTheThirdPlace) {
    struct Case {
        std::vector<const char*> order;
        std::vector<std::vector<const char*>> places;
    };
    const Case cases[] = {
        {{"StrawberryDonut", "StrawberryDonut", "MintDonut", "MintDonut"},
         {{"Strawberry Donut"}, {"Mint Donut"}, {"Strawberry Donut"}, {}}},
        {{"LemonDonut", "MintDonut", "LemonDonut", "VanillaDonut"},
         {{"Lemon Donut"}, {"Mint Donut"}, {"Vanilla Donut"}, {}}},
        {{"LemonDonut", "MintDonut", "VanillaDonut", "ChocolateDonut", "StrawberryDonut"},
         {{"Lemon Donut"}, {"Mint Donut"}, {"Vanilla Donut"}, {"Chocolate Donut"}}},
    };
    for (const Case& test : cases) {
        std::vector<Ref<Item>> samples;
        for (const char* name : test.order)
            samples.push_back(&Good(std::string("templates/items/") + name));
        Random::Seed(1);
        DrawTable(0);
        Deal("templates/tables/DonutTable", Setting::Donuts, OrderGoods(DonutLevel::Settings()));
        SceneObject& boxes = SceneObject::Create("ResultBoxes");
        TargetBox& box = level->CreateBoxForResultScreen(boxes.GetTransform(), order);
        ASSERT_EQ(&box, table->ResultBox()) << "the table's own box is handed over";
        EXPECT_EQ(box.GetTransform().Parent(), &boxes.GetTransform());
        EXPECT_EQ(level->PrepareFinalOrderContentGenerator(box, samples, PhysicsMaterial{}).Get(), nullptr);

        const auto& places = table->ResultBox()->DonutContainers();
        ASSERT_EQ(places.size(), test.places.size());
        for (size_t i = 0; i < places.size(); ++i) {
            std::vector<const char*> held;
            for (size_t child = 0; child < places[i]->ChildCount(); ++child) {
                Item* donut = places[i]->Child(child).Owner().GetComponent<Item>();
                ASSERT_NE(donut, nullptr);
                held.push_back(donut->Name().c_str());
                EXPECT_TRUE(donut->IsKinematic());
                EXPECT_FALSE(donut->GetRigidbody()->UseGravity());
                EXPECT_NEAR(donut->GetTransform().LocalScale().x, 1, 1e-5f);
                EXPECT_NEAR(glm::length(donut->GetTransform().LocalPosition()), 0, 1e-5f);
            }
            ASSERT_EQ(held.size(), test.places[i].size()) << "place " << i;
            for (size_t k = 0; k < held.size(); ++k)
                EXPECT_STREQ(held[k], test.places[i][k]) << "place " << i;
        }
        Destroy(boxes);
        Destroy(table->Owner());
        Step();
    }
}

TEST_F(DonutLevelTest, TheFirstMoveHintFollowsTheLiftAndTheDropOntoTheEmptyBolt) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, bool>> taps; ///< (bolt starts empty, a donut came down)
        int state;
        bool flagLeft;
    };
    const Case cases[] = {
        {"shown", {}, 1, true},
        {"a tap on the empty bolt first", {{true, false}}, 1, true},
        {"lifted", {{false, false}}, 2, true},
        {"a full bolt tapped while lifted", {{false, false}, {false, false}}, 2, true},
        {"put back", {{false, false}, {false, true}}, 1, true},
        {"dropped on another stack", {{false, false}, {false, true}, {false, false}}, 2, true},
        {"dropped on the empty bolt", {{false, false}, {true, true}}, 3, false},
        {"finished", {{false, false}, {true, true}, {false, false}, {true, true}}, 3, false},
    };
    for (const Case& test : cases) {
        GameSaveData::Instance().Tutorial().FirstDonutTap = true;
        Random::Seed(2);
        DrawTable(0);
        Deal("templates/tables/DonutTable", Setting::Donuts, OrderGoods(DonutLevel::Settings()));
        DonutTutorialTableModule* hint = table->GetTutorialModule();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(table->TutorialModule(), hint) << "made once and kept";
        auto [first, empty] = table->GetTutorialTargets();
        EXPECT_EQ(first.Get(), &Bolt(0));
        EXPECT_EQ(empty.Get(), &Bolt(2));
        hint->ShowTutorial(*first, *empty, 0);
        for (const auto& [isEmpty, down] : test.taps)
            hint->Next(isEmpty, down);
        EXPECT_EQ(hint->State(), test.state) << test.name;
        EXPECT_EQ(GameSaveData::Instance().Tutorial().FirstDonutTap, test.flagLeft) << test.name;
        Destroy(table->Owner());
        Step();
    }

    GameSaveData::Instance().Tutorial().FirstDonutTap = false;
    Deal("templates/tables/DonutTable", Setting::Donuts, OrderGoods(DonutLevel::Settings()));
    table->GetTutorialModule()->ShowTutorial(Bolt(0), Bolt(2), 0);
    EXPECT_EQ(table->GetTutorialModule()->State(), 0) << "a player who made the move is never shown it again";
}

} // namespace
