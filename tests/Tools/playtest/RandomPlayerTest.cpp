/*
 * Checks that random play is lively, stays on the screen, repeats for the same seed and ends
 * cleanly. Play drives a player and its hands together one frame at a time and records what was
 * sent, so whole runs can be compared as lists. The players are given a length in frames, after
 * which they are in earnest.
 */
#include "playtest/RandomPlayer.h"

#include <gtest/gtest.h>

#include "Engine/Rendering/GameScreen.h"
#include "Tools/playtest/HalfSizeWindow.h"
#include "playtest/PlaytestView.h"

namespace {

using Type = PlatformEvent::Type;

struct Sent {
    int frame;
    Type type;
    int finger;
    Key key;
    Vector2 point;
    // Compares all fields, so two runs are equal when they agree on frame, finger, key and point
    // for each event.
    bool operator==(const Sent&) const = default;
};

/// Lets the player look and the hands send, frame by frame, as the run does.
std::vector<Sent> Play(RandomPlayer& player, Hands& hands, int frames) {
    std::vector<Sent> sent;
    for (int frame = 0; frame < frames; ++frame) {
        // The player looks before the hands send, so a gesture it queues can start in the same
        // frame.
        player.Look(hands);
        for (const PlatformEvent& event : hands.NextFrame())
            sent.push_back(
                {frame, event.type, event.finger, event.key, glm::round(GameScreen::WindowToScreen(event.position))});
    }
    return sent;
}

using RandomPlayerTest = HalfSizeWindowTest;

} // namespace

TEST_F(RandomPlayerTest, TouchesAnywhereOnTheScreenAndPlaysTheSameWayForASeed) {
    // Each player has its own hands, since gestures still under way would otherwise leak into the
    // next run.
    Hands hands, again, other;
    RandomPlayer player(7, 600), same(7, 600), different(8, 600);
    const std::vector<Sent> sent = Play(player, hands, 600);
    EXPECT_EQ(Play(same, again, 600), sent);
    EXPECT_NE(Play(different, other, 600), sent);

    int downs = 0, backs = 0, secondFingers = 0;
    for (const Sent& event : sent) {
        if (event.type == Type::PointerDown) {
            ++downs;
            secondFingers += event.finger == 2;
            EXPECT_GE(event.point.x, 0);
            EXPECT_GE(event.point.y, 0);
            EXPECT_LE(event.point.x, PlaytestView::ScreenSize.x);
            EXPECT_LE(event.point.y, PlaytestView::ScreenSize.y);
        }
        backs += event.type == Type::KeyDown && event.key == Key::Back;
    }
    EXPECT_GT(downs, 30) << "ten seconds of random play are busy";
    EXPECT_GT(backs, 0);
    EXPECT_GT(secondFingers, 0);
}

TEST_F(RandomPlayerTest, HandsOverWithNoFingerLeftDownOnceItsTimeIsUp) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Hands hands;
        RandomPlayer player(seed, 300);
        std::vector<Sent> sent = Play(player, hands, 300);
        // The change comes with the first look after the 300 frames, not on the last of them.
        EXPECT_FALSE(player.IsInEarnest());
        const std::vector<Sent> after = Play(player, hands, 2);
        // The two extra frames belong to the tally, because a finger still down at the end may be
        // lifted there.
        sent.insert(sent.end(), after.begin(), after.end());
        EXPECT_TRUE(player.IsInEarnest()) << "seed " << seed;
        // A down adds one and a lift takes one away, so zero means that the finger was lifted as
        // often as it went down.
        std::map<int, int> down;
        for (const Sent& event : sent)
            down[event.finger] += event.type == Type::PointerDown ? 1 : event.type == Type::PointerUp ? -1 : 0;
        for (auto [finger, count] : down)
            EXPECT_EQ(count, 0) << "seed " << seed << ", finger " << finger;
        EXPECT_TRUE(Play(player, hands, 30).empty()) << "the careful player waits for the game to load";
    }
}
