/*
 * Checks the parts of careful play: choosing notes for change, playing wanted goods through Hands,
 * and reading finished order parts from analytics lines. Gestures are drained frame by frame until
 * the hands are idle, and their window positions are turned back into game-screen pixels before
 * they are compared with the goods. The window is half the screen's size, so a position sent
 * without conversion would come back in the wrong place. Most checks run over tables that hold the
 * expected result beside the input.
 */
#include "playtest/CarefulPlayer.h"

#include <gtest/gtest.h>

#include "Engine/Rendering/GameScreen.h"
#include "Tools/playtest/HalfSizeWindow.h"
#include "playtest/PlaytestRun.h"
#include "playtest/strategies/LevelStrategy.h"

namespace {

using Type = PlatformEvent::Type;

/// The points at which fingers went down, and where they were lifted, in game-screen pixels.
struct Touches {
    std::vector<Vector2> downs;
    std::vector<Vector2> ups;
};

// Asks for frames until the hands are idle, so a gesture that never ended would loop here for
// good. Moves are dropped. The downs and ups match by index as long as one gesture ends before the
// next begins.
Touches Drain(Hands& hands) {
    Touches touches;
    while (!hands.IsIdle())
        for (const PlatformEvent& event : hands.NextFrame()) {
            Vector2 point = GameScreen::WindowToScreen(event.position);
            if (event.type == Type::PointerDown)
                touches.downs.push_back(point);
            else if (event.type == Type::PointerUp)
                touches.ups.push_back(point);
        }
    return touches;
}

PlaytestGood Good(Vector2 point) {
    return PlaytestGood{{}, Guid::Empty, point, {}, Vector2(500, 1500)};
}

// Allows one game-screen pixel of difference on each axis after the trip to window pixels and
// back.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1.0f);
    EXPECT_NEAR(actual.y, expected.y, 1.0f);
}

using CarefulPlayerTest = HalfSizeWindowTest;

} // namespace

TEST_F(CarefulPlayerTest, ChangeIsPaidWithTheFewestNotes) {
    // Unsorted and with repeats, so the right note cannot be found by taking the first or last in
    // the list.
    const std::vector<int> values{1, 5, 10, 50, 5, 1, 10};
    std::vector<PlaytestNote> notes;
    for (int value : values)
        notes.push_back({{}, value, Vector2(float(value), 0)});
    struct Case {
        int change;
        std::vector<int> paid;
    } cases[] = {
        {68, {50, 10, 5, 1, 1, 1}},
        {15, {10, 5}},
        {4, {1, 1, 1, 1}},
        {0, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> paid;
        int left = c.change;
        // Each call sees the whole list again, since paid notes are not taken out of it. For 68
        // the change left goes 68, 18, 8, 3, 2, 1, 0, which pays a 1 three times although the list
        // holds two. At 0 no note comes back and the loop ends.
        while (std::optional<PlaytestNote> note = CarefulPlayer::NoteToPay(notes, left)) {
            paid.push_back(note->value);
            left -= note->value;
            // Ends the test if notes keep coming; the longest expected payment has six.
            ASSERT_LE(paid.size(), 10u);
        }
        EXPECT_EQ(paid, c.paid) << c.change;
    }
    EXPECT_FALSE(CarefulPlayer::NoteToPay(std::vector<PlaytestNote>{{{}, 10, {}}}, 5)) << "no note fits";
}

TEST_F(CarefulPlayerTest, EachKindOfLevelHasItsOwnStrategy) {
    EXPECT_TRUE(LevelStrategy::For("sweets"));
    EXPECT_TRUE(LevelStrategy::For("candy_shovel"));
    EXPECT_FALSE(LevelStrategy::For("no_such_kind"));
}

TEST_F(CarefulPlayerTest, StrategiesTapOrDragTheLowestWantedGoodsOntoTheirBox) {
    // Listed by rising y, and y grows upward on the game screen, so the lowest goods come first
    // and touch i is expected on wanted[i].
    const std::vector<PlaytestGood> wanted{Good({100, 300}), Good({200, 400}), Good({300, 500}), Good({400, 600})};
    struct Case {
        const char* kind;
        bool tap;
        // How many of the four goods one Play call handles. Tapping takes three in candy_shovel,
        // while the other cases take one.
        size_t played;
    } cases[] = {
        {"sweets", true, 1},
        {"sweets", false, 1},
        {"candy_shovel", true, 3},
        {"candy_shovel", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.tap ? " tapping" : " dragging"));
        Hands hands;
        std::unique_ptr<LevelStrategy> strategy = LevelStrategy::For(c.kind);
        ASSERT_TRUE(strategy);
        EXPECT_EQ(strategy->Play(wanted, c.tap, hands), c.played);
        Touches touches = Drain(hands);
        // The sizes are asserted first because the loop below indexes both lists up to this count.
        ASSERT_EQ(touches.downs.size(), c.played);
        ASSERT_EQ(touches.ups.size(), c.played);
        for (size_t i = 0; i < c.played; ++i) {
            ExpectNear(touches.downs[i], wanted[i].point);
            ExpectNear(touches.ups[i], c.tap ? wanted[i].point : wanted[i].boxPoint);
        }
        // The hands were drained above, so their being idle after this call shows that an empty
        // list queues no gesture.
        EXPECT_EQ(strategy->Play({}, c.tap, hands), 0u) << "nothing wanted, nothing played";
        EXPECT_TRUE(hands.IsIdle());
    }
}

TEST_F(CarefulPlayerTest, FinishedOrderPartsAreReadFromTheAnalyticsLines) {
    // Lines as the game writes them: a plain visit of three parts (the second in two stages), a VIP visit, and a
    // plain part that fails and is left before a new visit finishes.
    struct Line {
        const char* event;
        const char* line;
        // The part that Read reports on this line, or empty when the line finishes none.
        const char* finished;
    } lines[] = {
        {"level_started", R"({"event": "level_started", "args": ["sorting_basic", 4]})", ""},
        {"chunk_started", R"({"event": "chunk_started", "args": ["sorting_basic", 1]})", ""},
        {"chunk_completed", R"({"event": "chunk_completed", "args": []})", ""},
        {"level_started", R"({"event": "level_started", "args": ["blender", 4]})", "sorting_basic"},
        {"chunk_started", R"({"event": "chunk_started", "args": ["blender", 1]})", ""},
        {"chunk_completed", R"({"event": "chunk_completed", "args": []})", ""},
        {"chunk_started", R"({"event": "chunk_started", "args": ["blender_blending", 2]})", ""},
        {"chunk_completed", R"({"event": "chunk_completed", "args": []})", ""},
        {"level_started", R"({"event": "level_started", "args": ["sweets", 4]})", "blender"},
        {"chunk_started", R"({"event": "chunk_started", "args": ["sweets", 1]})", ""},
        {"chunk_completed", R"({"event": "chunk_completed", "args": []})", ""},
        {"level_completed", R"({"event": "level_completed", "args": ["sweets", 4, 0]})", "sweets"},
        {"extra_level_started", R"({"event": "extra_level_started", "args": ["candy_shovel"]})", ""},
        {"extra_chunk_started", R"({"event": "extra_chunk_started", "args": [1, 0, "candy_shovel"]})", ""},
        {"extra_chunk_completed", R"({"event": "extra_chunk_completed", "args": [1, 0, "candy_shovel"]})", ""},
        {"extra_level_completed", R"({"event": "extra_level_completed", "args": ["candy_shovel", 0]})", "candy_shovel"},
        {"level_started", R"({"event": "level_started", "args": ["scales", 5]})", ""},
        {"chunk_started", R"({"event": "chunk_started", "args": ["scales", 1]})", ""},
        {"chunk_completed", R"({"event": "chunk_completed", "args": []})", ""},
        {"chunk_started", R"({"event": "chunk_started", "args": ["scales_second", 2]})", ""},
        {"chunk_failed", R"({"event": "chunk_failed", "args": []})", ""},
        {"level_failed", R"({"event": "level_failed", "args": ["scales", 5, 0]})", ""},
        {"level_started", R"({"event": "level_started", "args": ["donuts", 5]})", ""},
        {"level_completed", R"({"event": "level_completed", "args": [3]})", ""},
        {"level_completed", "not json", ""},
    };
    // One reader takes all the lines in order, because a line's meaning depends on those before
    // it: chunk_completed names no part, and sorting_basic is reported when blender starts. The
    // blender part is reported once, under its first stage's name, though its second stage is
    // called blender_blending. The failed scales part is not reported when donuts starts.
    FinishedParts parts;
    for (const Line& l : lines)
        EXPECT_EQ(parts.Read(l.event, l.line), l.finished) << l.line;
}
