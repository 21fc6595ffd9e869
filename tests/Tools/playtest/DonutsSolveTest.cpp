/*
 * Plays donut tables through from deal to finish. A table is drawn from a shipped row, dealt on
 * one of two counters, solved by DonutsStrategy on plain stacks of kinds, and then sorted by
 * tapping the moves it returned. The donuts' seats, their shrinking away and the single completion
 * are checked afterwards. At the end the set of tables played must equal the set shipped, so the
 * draws have to reach each setting. A second test gives the solver fixed stacks without a world.
 */
#include "Engine/Math/Random.h"
#include "MiniGames/Donuts/DonutTableWorld.h"
#include "MiniGames/Donuts/DonutsConfigItem.h"
#include "playtest/strategies/DonutsStrategy.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>

namespace {

class DonutsSolveTest : public DonutTableWorld {};

TEST_F(DonutsSolveTest, EveryShippedTableIsDealtOnItsLayoutAndSolvedByTapsOnBothCounters) {
    auto* config = Resources::Load<DonutsConfigItem>(std::string(DonutLevel::ConfigAssetName));
    ASSERT_NE(config, nullptr);
    // Keyed by bolt count and kind count, so a setting repeated in several rows counts once.
    std::set<std::pair<int, int>> shipped, played;
    for (const DonutsVariants& row : config->Variants)
        for (const DonutsTableSetting& setting : row.Settings)
            shipped.insert({setting.TargetsCount, setting.DonutsVariantCount});

    int deal = 0;
    for (int row = 0; row < int(config->Variants.size()); ++row)
        for (int seed = 1; seed <= 8; ++seed, ++deal) {
            // Fixed seeds make the draws repeatable: seed 3 of row 2 gives 3 * 31 + 2 = 95.
            // Changing them can leave a shipped table undrawn and fail the last check.
            Random::Seed(uint64_t(seed * 31 + row));
            const DonutsTableSetting setting = DrawTable(row);
            played.insert({setting.TargetsCount, setting.DonutsVariantCount});
            // The deal number runs on across rows, so the counters alternate and each row's eight
            // deals are split four and four.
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

            const auto moves = DonutsStrategy::Solve(dealt, size_t(layout.Lenght()));
            ASSERT_TRUE(moves) << "every deal can be sorted";
            for (const auto& [from, to] : *moves) {
                // A move is two taps, the bolt to take from and then the bolt to put on, followed
                // by ten frames before the next move.
                Tap(int(from));
                Tap(int(to));
                Step(10);
            }
            EXPECT_TRUE(layout.IsSolved());
            EXPECT_EQ(completions, 1) << "the solving move completes the level's box";
            // Long enough for the last donut to reach its seat, yet before the shrinking that is
            // checked a second later.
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

            // All deals share one world, so the count and the old table must go before the next
            // deal.
            completions = 0;
            Destroy(table->Owner());
            Step();
        }
    EXPECT_EQ(played, shipped) << "every shipped table was dealt";
}

TEST(DonutsSolve, SortedStacksNeedNoMoveAndAnUnsortableDealHasNoSort) {
    // Success with an empty list of moves is a different answer from no result, which means the
    // deal cannot be sorted.
    const auto none = DonutsStrategy::Solve({{0, 0, 0}, {1, 1, 1}, {}}, 3);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(DonutsStrategy::Solve({{0, 1, 0}, {1, 0, 1}}, 3)) << "two full bolts and no room to move";
}

} // namespace
