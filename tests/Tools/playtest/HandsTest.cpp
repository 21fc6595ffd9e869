/*
 * Pins down the frame, finger and place of the events that gestures send. Gestures are queued on
 * Hands, then drained to idle, with frames counted from zero at the drain's first NextFrame, empty
 * ones included.
 */
#include "playtest/Hands.h"

#include <gtest/gtest.h>

#include "Engine/Rendering/GameScreen.h"
#include "Tools/playtest/HalfSizeWindow.h"

namespace {

using Type = PlatformEvent::Type;

/// Every frame's events until the hands are idle, as (frame, type, finger) with positions in game-screen pixels.
struct Sent {
    int frame;
    Type type;
    int finger;
    Vector2 point;
};

std::vector<Sent> Drain(Hands& hands) {
    std::vector<Sent> sent;
    for (int frame = 0; !hands.IsIdle(); ++frame)
        for (const PlatformEvent& event : hands.NextFrame())
            sent.push_back({frame, event.type, event.finger, GameScreen::WindowToScreen(event.position)});
    return sent;
}

using HandsTest = HalfSizeWindowTest;

} // namespace

TEST_F(HandsTest, ADragMovesOnceAFrameAndLiftsWhereItEndedAfterTheHold) {
    Hands hands;
    hands.Drag({100, 200}, {300, 600}, 4, 2);
    std::vector<Sent> sent = Drain(hands);
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent.front().type, Type::PointerDown);
    EXPECT_NEAR(sent.front().point.x, 100, 1);
    // The finger goes down on frame 0 and moves on frames 1 to 4, so frame 2 is halfway: y = 200 +
    // 400 * 2 / 4 = 400. The hold of 2 then puts the lift on frame 4 + 2 = 6.
    EXPECT_EQ(sent[2].frame, 2);
    EXPECT_NEAR(sent[2].point.y, 400, 1);
    EXPECT_EQ(sent.back().type, Type::PointerUp);
    EXPECT_EQ(sent.back().frame, 6);
    EXPECT_NEAR(sent.back().point.x, 300, 1);
}

TEST_F(HandsTest, GesturesFollowOneAnotherAndWaitsLeaveEmptyFrames) {
    Hands hands;
    hands.Tap({10, 10});
    hands.Wait(5);
    hands.Press(Key::Escape);
    std::vector<Sent> sent = Drain(hands);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1].type, Type::PointerUp);
    EXPECT_EQ(sent[1].frame, Hands::TapFrames);
    EXPECT_EQ(sent[2].type, Type::KeyDown);
    // The tap lifts on frame TapFrames, five empty frames follow, and the key goes down on the
    // next.
    EXPECT_EQ(sent[2].frame, Hands::TapFrames + 1 + 5);
}

TEST_F(HandsTest, CancellingLiftsAFingerThatIsDownWhereItIs) {
    Hands hands;
    hands.Drag({0, 0}, {500, 0}, 10);
    // The first frame puts the finger down and the second makes one of ten moves, so cancelling
    // finds it at 500 / 10 = 50.
    hands.NextFrame();
    hands.NextFrame();
    hands.Cancel();
    std::vector<Sent> sent = Drain(hands);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, Type::PointerUp);
    EXPECT_NEAR(sent[0].point.x, 50, 1);
}

TEST_F(HandsTest, ASecondFingerGoesDownAFrameLaterAndBothLiftTogether) {
    Hands hands;
    hands.TwoFingerTap({100, 100}, {900, 100});
    std::vector<Sent> sent = Drain(hands);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1].finger, 2);
    EXPECT_EQ(sent[1].frame, 1);
    EXPECT_EQ(sent[2].frame, sent[3].frame);
}
