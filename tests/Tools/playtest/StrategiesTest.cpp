/*
 * Checks two decisions of the playtest strategies on small hand-made tables, with no world or
 * screen: which good to put on the scales next, and which swap sorts the refrigerator. The
 * refrigerator test builds its shelves from letters, asks for one move at a time and carries each
 * one out on the model until no move is left.
 */
#include "playtest/strategies/RefrigeratorStrategy.h"
#include "playtest/strategies/ScalesStrategy.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(ScalesStrategyTest, TheNextGoodBelongsToAChoiceThatLandsInTheWindow) {
    struct Case {
        std::vector<float> weights;
        float weight, target, maxTarget;
        std::optional<size_t> next;
    };
    // Worked sums: 4.0 + 0.9 = 4.9 reaches the second window, while 5.0 + 0.2 + 0.2 = 5.4 stays
    // short of 5.7 in the fifth row.
    const Case cases[] = {
        {{0.9f, 0.4f, 0.3f}, 0, 0.7f, 0.8f, 1}, // 0.9 overshoots; 0.4 + 0.3 lands
        {{0.5f, 0.9f}, 4.0f, 4.9f, 5.4f, 1}, // the heaviest that fits alone
        {{0.8f, 0.8f}, 5.0f, 5.7f, 6.2f, 0}, // first of equals
        {{0.9f, 0.9f}, 5.0f, 5.2f, 5.5f, std::nullopt}, // every good overshoots the window
        {{0.2f, 0.2f}, 5.0f, 5.7f, 6.2f, std::nullopt}, // too little left to reach it
        {{0.3f}, 6.0f, 5.0f, 5.6f, std::nullopt}, // already over
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.weight << " toward " << row.target << ".." << row.maxTarget);
        EXPECT_EQ(ScalesStrategy::NextGood(row.weights, row.weight, row.target, row.maxTarget), row.next);
    }
}

/// Shelves of goods by a one-letter kind, each place at its own screen point.
std::vector<std::vector<PlaytestShelfPlace>> Shelves(std::initializer_list<const char*> rows) {
    std::vector<std::vector<PlaytestShelfPlace>> shelves;
    float y = 0;
    for (const char* row : rows) {
        auto& shelf = shelves.emplace_back();
        float x = 0;
        for (const char* kind = row; *kind; ++kind, x += 100) {
            PlaytestShelfPlace place;
            Guid::Bytes bytes{};
            // The letter becomes the first byte of the id, so equal letters give equal ids and
            // count as one kind.
            bytes[0] = std::uint8_t(*kind);
            place.id = Guid(bytes);
            place.goodPoint = place.placePoint = {x, y};
            shelf.push_back(place);
        }
        y += 100;
    }
    return shelves;
}

TEST(RefrigeratorStrategyTest, EachSwapPutsAStrayGoodOntoItsKindsShelf) {
    auto shelves = Shelves({"AAB", "BBA", "CCC"});
    const auto move = RefrigeratorStrategy::NextMove(shelves);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->from, Vector2(200, 0)) << "the B among the As";
    EXPECT_EQ(move->to, Vector2(200, 100)) << "onto the A among the Bs";

    EXPECT_FALSE(RefrigeratorStrategy::NextMove(Shelves({"AAA", "BBB", "CCC"})));

    // Sorting by swaps ends within as many moves as there are goods.
    shelves = Shelves({"ABC", "CAB", "BCA"});
    int moves = 0;
    while (const auto next = RefrigeratorStrategy::NextMove(shelves)) {
        // At most eight moves pass, which also stops the loop should the strategy keep swapping
        // for ever.
        ASSERT_LT(++moves, 9);
        auto at = [&](Vector2 point) -> PlaytestShelfPlace& {
            // Places are 100 units apart, so the point {200, 100} leads back to shelf 1, place 2.
            // Only the ids are swapped; the points stay with their places.
            return shelves[size_t(point.y / 100)][size_t(point.x / 100)];
        };
        std::swap(at(next->from).id, at(next->to).id);
    }
    for (const auto& shelf : shelves)
        for (const PlaytestShelfPlace& place : shelf)
            EXPECT_EQ(place.id, shelf.front().id);
}

} // namespace
