/*
 * Plays sequences frame by frame in a test world and checks where their children, callbacks and
 * loops fall in time. Each test builds a sequence from tweens of local floats, steps the world,
 * and reads the floats between steps. Linear children keep the expected numbers simple, because a
 * value then grows in proportion to time. Step counts frames, 60 to the second, and the waits
 * often run a little past the end so that rounding cannot leave a tween one frame short.
 */
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"
#include "Support/TestWorld.h"
#include "TweenTestSupport.h"

namespace {

class SequenceTest : public TestWorld {};

Tween Linear(float& level, float to, float seconds) {
    return TweenLevel(level, to, seconds).SetEase(Ease::Linear);
}

TEST_F(SequenceTest, ItemsPlayWhereAppendJoinInsertAndIntervalsPutThem) {
    float x = 0, y = 0, z = 0;
    std::vector<double> calledAt;
    Sequence sequence = Sequence::Create();
    // Before the prepend, x moves over 0 to 1 and 1.5 to 2.5, y over 0 to 0.5 and z over 0.25 to
    // 0.75, with the inserted callback at 1.25. Prepending half a second shifts all of these, so
    // the callback lands at 1.75. The last callback is appended after the shift and lands at the
    // end, 3.
    sequence.Append(Linear(x, 1, 1))
        .Join(Linear(y, 1, 0.5f))
        .AppendInterval(0.5f)
        .Append(Linear(x, 3, 1))
        .Insert(0.25f, Linear(z, 1, 0.5f))
        .InsertCallback(1.25f, [&] { calledAt.push_back(world.Time()); })
        .PrependInterval(0.5f)
        .AppendCallback([&] { calledAt.push_back(world.Time()); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 3);

    StepSeconds(0.5);
    EXPECT_NEAR(x, 0, 0.02f) << "the prepended wait";
    // At 1.0 x is half-way through its first second, and z has played 0.25 of its 0.5 seconds.
    StepSeconds(0.5);
    EXPECT_NEAR(x, 0.5f, 0.02f);
    EXPECT_NEAR(y, 1, 0.02f) << "joined: ran alongside, twice as fast";
    EXPECT_NEAR(z, 0.5f, 0.02f) << "inserted a quarter second in";
    StepSeconds(0.5);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(z, 1);
    // At 2.5 the second move of x is half-way from 1 to 3.
    StepSeconds(1);
    EXPECT_NEAR(x, 2, 0.05f) << "the second move reads its start where the first one ended";
    StepSeconds(1.05);
    EXPECT_EQ(x, 3);
    EXPECT_FALSE(sequence.IsActive());
    ASSERT_EQ(calledAt.size(), 2u);
    EXPECT_NEAR(calledAt[0], 1.75, 0.02);
    EXPECT_NEAR(calledAt[1], 3, 0.02);
}

TEST_F(SequenceTest, EmptySequencesCompleteInTheirFirstFrame) {
    int completions = 0, calls = 0;
    Sequence::Create().OnComplete([&] { ++completions; });
    Sequence::Create().AppendCallback([&] { ++calls; }).OnComplete([&] { ++completions; });
    Step();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(calls, 1);
    // Further frames must not complete the sequences again.
    Step(5);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, NestedSequencesPlayOnTheirParentsClockAndOneEaseShapesTheWhole) {
    float a = 0, b = 0;
    Sequence inner = Sequence::Create();
    inner.Append(Linear(b, 1, 0.5f)).Append(Linear(b, 2, 0.5f));
    Sequence outer = Sequence::Create();
    outer.Append(Linear(a, 1, 1)).Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 2);
    // The inner sequence begins at 1, so at 1.25 b is half-way through its first half second.
    StepSeconds(1.25);
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 0.05f);
    StepSeconds(0.8);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(inner.IsActive());

    float eased = 0;
    Sequence shaped = Sequence::Create();
    // The ease bends the sequence's own clock and the child stays linear: at half time the clock
    // reads 0.5 * 0.5 = 0.25, which takes the child to 2.5.
    shaped.Append(Linear(eased, 10, 1)).SetEase(Ease::InQuad);
    StepSeconds(0.5);
    EXPECT_NEAR(eased, 2.5f, 0.1f) << "a quarter of the way at half time";
    StepSeconds(0.55);
    EXPECT_EQ(eased, 10);
}

TEST_F(SequenceTest, ASequenceThatKillsItselfInACallbackStopsThereAndTheFrameGoesOn) {
    float first = 0, second = 0, bystander = 0;
    int completions = 0;
    Sequence sequence = Sequence::Create();
    // The callback captures the handle by reference and ends the sequence while that sequence is
    // being played. The children after it must not start, and OnComplete must not run.
    sequence.Append(Linear(first, 1, 0.5f))
        .AppendCallback([&] { sequence.Kill(); })
        .Append(Linear(second, 1, 0.5f))
        .OnComplete([&] { ++completions; });
    // An unrelated tween shows that the rest of the frame's work survives the kill.
    TweenLevel(bystander, 1, 1);
    Step(90);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "nothing after the kill ran";
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(bystander, 1);

    // The same from inside a child's own callback.
    float child = 0;
    Sequence other = Sequence::Create();
    // Here the child's update ends its parent. The child gains 1/30 a frame, so it stops on the
    // first value above 0.5, about 0.53 and well under 0.6.
    other.Append(Linear(child, 1, 0.5f).OnUpdate([&] {
        if (child > 0.5f)
            other.Kill();
    }));
    Step(60);
    EXPECT_GT(child, 0.5f);
    EXPECT_LT(child, 0.6f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, ASequenceThatRestartsItselfInACallbackPlaysAgainFromItsStartValues) {
    float level = 0;
    int restarts = 0, completions = 0;
    std::vector<float> levelAtPassStart;
    Sequence sequence = Sequence::Create();
    // Two tweens write the same float, with start values of 0 and 1. A restart has to leave the
    // earlier one showing, so each pass must begin at 0 and not at 1 or 2.
    sequence.AppendCallback([&] { levelAtPassStart.push_back(level); })
        .Append(Linear(level, 1, 0.5f))
        .Append(Linear(level, 2, 0.5f))
        .OnComplete([&] {
            ++completions;
            // Two restarts make three passes, and the third completion lets the sequence end.
            if (restarts < 2) {
                ++restarts;
                sequence.Restart();
            }
        });
    // Three frames of a 30-frame move give 3 / 30 = 0.1.
    Step(3);
    EXPECT_NEAR(level, 0.1f, 0.01f);
    // Three passes of 60 frames take 180, so 203 frames in all are enough.
    Step(200);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(levelAtPassStart, (std::vector<float>{0, 0, 0})) << "the earliest start value shows after a restart";
    EXPECT_EQ(level, 2);
    EXPECT_FALSE(sequence.IsActive());

    // Restarted from a child's callback in the frame the child reaches its end: the child does not complete then.
    float child = 0;
    int childRestarts = 0, childCompletions = 0;
    Sequence other = Sequence::Create();
    other.Append(Linear(child, 1, 0.5f)
                     .OnUpdate([&] {
                         // The counter goes up only on frames where the child is at 1, so the
                         // restart happens the first time and not again on the second pass.
                         if (child == 1 && childRestarts++ == 0)
                             other.Restart();
                     })
                     .OnComplete([&] { ++childCompletions; }));
    // Frame 30 is the one in which the half-second child reaches 1 and restarts its parent.
    Step(30);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(child, 0) << "back at the start, once";
    EXPECT_EQ(childCompletions, 0);
    Step(31);
    EXPECT_EQ(child, 1);
    EXPECT_EQ(childCompletions, 1);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(SequenceTest, LoopingSequencesRestartOrYoyoTheirChildren) {
    // One kind of loop with the results expected of it. A pass takes 1 second and moves the level
    // from 0 to 1 to 2, so an even number of Yoyo passes ends at 0 and an odd number at 2.
    struct Row {
        LoopMode mode;
        int loops;
        float end;
        // Three Yoyo passes run forward, back and forward, which gives two calls.
        int callbacks; ///< forward passes only
    };
    for (const Row& row :
         {Row{LoopMode::Restart, 3, 2, 3}, Row{LoopMode::Yoyo, 2, 0, 1}, Row{LoopMode::Yoyo, 3, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(row.mode) << ", " << row.loops << " loops");
        float level = 0;
        int passes = 0, calls = 0;
        std::vector<float> seen;
        Sequence sequence = Sequence::Create();
        sequence.Append(Linear(level, 1, 0.5f))
            .InsertCallback(0.5f, [&] { ++calls; })
            .Append(Linear(level, 2, 0.5f))
            .SetLoops(row.loops, row.mode)
            .OnStepComplete([&] {
                ++passes;
                seen.push_back(level);
            });
        StepSeconds(row.loops + 0.05);
        EXPECT_EQ(level, row.end);
        EXPECT_EQ(passes, row.loops);
        EXPECT_EQ(calls, row.callbacks);
        EXPECT_FALSE(sequence.IsActive());
        // The step callback must see the finished pass before the next one moves the level.
        EXPECT_EQ(seen.front(), 2) << "the first pass ends at its end values";
    }
}

TEST_F(SequenceTest, AKilledChildStopsWhileTheSequenceGoesOn) {
    Till till;
    float other = 0;
    int completions = 0;
    Sequence sequence = Sequence::Create();
    // The child carries a target of its own, so it can be found and killed by that target although
    // a sequence holds it.
    sequence.Append(TweenLevel(till.cash, 1, 0.5f, &till)).Join(TweenLevel(other, 1, 1)).OnComplete([&] {
        ++completions;
    });
    Step(10);
    // Only the child matches. The sequence keeps its length and still completes with the other
    // child.
    EXPECT_EQ(Tweens::Kill(&till), 1);
    const float stoppedAt = till.cash;
    Step(60);
    EXPECT_EQ(till.cash, stoppedAt);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, ASequenceCannotHoldItselfOrATweenTwice) {
    log.Expect("cannot hold itself");
    log.Expect("one sequence only");
    float level = 0;
    Tween tween = Linear(level, 1, 1);
    Sequence outer = Sequence::Create(), inner = Sequence::Create(), another = Sequence::Create();
    outer.Append(inner);
    // Refused because outer already holds inner, which would close a ring. The next line is the
    // direct case, and together they make the two logged errors.
    inner.Append(outer);
    outer.Append(outer);
    // Inner grows after outer took it in, and outer's duration must follow from 0 to 1.
    inner.Append(tween);
    // The tween stays with inner, which got it first, and another stays empty.
    another.Append(tween);
    EXPECT_FLOAT_EQ(outer.Duration(), 1) << "only the tween inside the inner sequence counts";
    EXPECT_FLOAT_EQ(another.Duration(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot hold itself"), 2);
    StepSeconds(1.05);
    EXPECT_EQ(level, 1);
}

} // namespace
