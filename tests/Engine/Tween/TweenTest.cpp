/*
 * Covers the life of a single tween, from its first frame to its callbacks, loops, jumps and end.
 * Most tests tween a local float or a Till's cash, step the world and compare the value with a
 * hand-worked number. Others destroy the target, throw from a callback or use a stale handle, and
 * check that unrelated tweens carry on. A frame is 1/60 of a second, so a 0.5 second tween needs
 * 30 frames, and tests often step one more to absorb rounding. Locals captured by reference must
 * outlive the tweens that write them.
 */
#include "Engine/Math/Color.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/TweenRecord.h"
#include "Engine/Tween/TweenSystem.h"
#include "Engine/Tween/Tweens.h"
#include "Support/TestWorld.h"
#include "TweenTestSupport.h"

#include <memory>
#include <stdexcept>

namespace {

class TweenTest : public TestWorld {};

TEST_F(TweenTest, PlaysFromTheNextFrameEasesOutQuadByDefaultAndLandsExactlyOnTheEnd) {
    float level = 0;
    Tween tween = TweenLevel(level, 10, 1);
    EXPECT_EQ(level, 0) << "nothing moves in the call that makes it";
    EXPECT_FLOAT_EQ(tween.Duration(), 1);
    StepSeconds(0.5);
    // Ease out quad gives 1 - 0.5 * 0.5 = 0.75 of the way at half time.
    EXPECT_NEAR(level, 7.5f, 1e-3f);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    StepSeconds(0.5);
    // The last frame has to write the end value itself, so the comparison is exact.
    EXPECT_EQ(level, 10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, EveryValueKindMixesHalfWay) {
    float number = 0;
    // The second integer runs from 0 to 3, so half-way it falls on exactly 1.5 and shows how ties
    // are rounded.
    int whole = 0, tie = 0;
    Vector2 flat(0);
    Vector3 point(0);
    Vector4 colour(1, 0, 0, 1);
    // The w component comes first, so this is no rotation.
    Quaternion turn(1, 0, 0, 0);
    Color tint = Color::Red;
    // Takes the handle by value. A copy still refers to the same tween, so the ease reaches the
    // tween that was just made.
    auto linear = [](Tween tween) { tween.SetEase(Ease::Linear); };
    linear(Tweens::To([&] { return number; }, [&](float v) { number = v; }, 10, 1));
    linear(Tweens::To([&] { return whole; }, [&](int v) { whole = v; }, 10, 1));
    linear(Tweens::To([&] { return tie; }, [&](int v) { tie = v; }, 3, 1));
    linear(Tweens::To([&] { return flat; }, [&](Vector2 v) { flat = v; }, {2, -4}, 1));
    linear(Tweens::To([&] { return point; }, [&](Vector3 v) { point = v; }, {2, 4, 6}, 1));
    linear(Tweens::To([&] { return colour; }, [&](Vector4 v) { colour = v; }, {0, 0, 1, 0}, 1));
    linear(Tweens::To([&] { return turn; }, [&](Quaternion v) { turn = v; },
                      glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)), 1));
    linear(Tweens::To([&] { return tint; }, [&](Color v) { tint = v; }, Color::Blue, 1));
    StepSeconds(0.5);
    EXPECT_NEAR(number, 5, 1e-3f);
    EXPECT_EQ(whole, 5);
    EXPECT_EQ(tie, 2) << "1.5 rounds to the even neighbour";
    EXPECT_NEAR(flat.x, 1, 1e-3f);
    EXPECT_NEAR(flat.y, -2, 1e-3f);
    EXPECT_NEAR(point.z, 3, 1e-3f);
    EXPECT_NEAR(colour.x, 0.5f, 1e-3f);
    EXPECT_NEAR(colour.z, 0.5f, 1e-3f);
    EXPECT_NEAR(colour.w, 0.5f, 1e-3f);
    // Half of a 90 degree turn. Checking the angle also shows that the mix is still a proper
    // rotation.
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 45, 0.1f) << "rotations slerp";
    EXPECT_NEAR(tint.r, 0.5f, 1e-3f);
    EXPECT_NEAR(tint.b, 0.5f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_EQ(whole, 10);
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 90, 0.01f);
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEndsAndTheStartCallbackFiresThen) {
    float level = 0;
    int starts = 0;
    float levelAtStart = -1;
    Tween tween = TweenLevel(level, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] {
        ++starts;
        levelAtStart = level;
    });
    EXPECT_FLOAT_EQ(tween.Delay(), 0.5f);
    EXPECT_FLOAT_EQ(tween.Duration(), 1) << "the delay is not part of a pass";
    StepSeconds(0.25);
    // Changes the value during the wait. The tween must start from this 4 and not from the 0 it
    // had when the tween was made.
    level = 4;
    StepSeconds(0.2);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(level, 4) << "a waiting tween leaves the value alone";
    // Brings the total to 0.5 seconds, the end of the delay. The start callback must find 4 there,
    // before the tween writes anything.
    StepSeconds(0.05);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(levelAtStart, 4);
    StepSeconds(0.5);
    // Half-way from 4 to 10 is 7. Starting from the old 0 would give 5.
    EXPECT_NEAR(level, 7, 0.02f) << "half-way from the value read late";
    StepSeconds(0.5);
    EXPECT_EQ(level, 10);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(tween.Delay(), 0) << "an ended tween has none";
}

TEST_F(TweenTest, CallbacksAddUpAndRunInOrderOncePerEvent) {
    float level = 0;
    std::vector<std::string> journal;
    int updates = 0;
    // The callbacks are added out of order on purpose. Those of one kind run in the order they
    // were added, but the kind decides when, so the second completion callback still runs before
    // the kill callback added ahead of it.
    TweenLevel(level, 1, 0.5f)
        .SetLoops(2)
        .OnStart([&] { journal.push_back("start"); })
        .OnComplete([&] { journal.push_back("complete 1"); })
        .OnUpdate([&] { ++updates; })
        .OnStepComplete([&] { journal.push_back("pass"); })
        .OnKill([&] { journal.push_back("kill"); })
        .OnComplete([&] { journal.push_back("complete 2"); });
    // Two passes take 60 frames. The other 30 would show a callback that fired again after the
    // end.
    Step(90);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "pass", "pass", "complete 1", "complete 2", "kill"}));
    EXPECT_EQ(updates, 60);
}

TEST_F(TweenTest, KillingByTargetOrIdStopsTheTweenAndCallsOnlyItsKillCallbacks) {
    // Each way of killing returns how many tweens it stopped.
    struct Row {
        const char* how;
        std::function<int(Till& till, Tween tween)> kill;
    };
    const Row rows[] = {
        {"by target", [](Till& till, Tween) { return Tweens::Kill(&till); }},
        {"by object id",
         [](Till&, Tween tween) {
             // Static so that its address, which is the id, stays valid after this function
             // returns.
             static Till label;
             tween.SetId(&label);
             return Tweens::Kill(&label);
         }},
        {"by text id",
         [](Till&, Tween tween) {
             tween.SetId("sale");
             return Tweens::Kill("sale");
         }},
        {"by handle",
         [](Till&, Tween tween) {
             tween.Kill();
             // Killing through the handle gives no count here, so the row supplies the one the
             // shared check expects.
             return 1;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        Till till, other;
        int calls = 0, kills = 0;
        Tween tween = TweenLevel(till.cash, 10, 1, &till)
                          .OnUpdate([&] { ++calls; })
                          .OnComplete([&] { ++calls; })
                          .OnStepComplete([&] { ++calls; })
                          .OnKill([&] { ++kills; });
        // Has a different target and must not be caught by a kill aimed at the first one.
        TweenLevel(other.cash, 10, 1, &other);
        Step(10);
        // Forgets the updates of the first ten frames, so anything counted from here on came after
        // the kill.
        calls = 0;
        const float stoppedAt = till.cash;
        EXPECT_EQ(row.kill(till, tween), 1);
        Step(60);
        // The kill runs neither the completion nor the step callbacks, only the kill callback
        // counted below.
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(till.cash, stoppedAt);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(other.cash, 10) << "other tweens go on";
    }
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndThroughEveryCallback) {
    Till till;
    std::vector<std::string> journal;
    // The delay is still running when the tween is completed, so the jump has to pass over the
    // delay and all three loops and still report each of them in order.
    TweenLevel(till.cash, 10, 1, &till)
        .SetDelay(2)
        .SetLoops(3)
        .OnStart([&] { journal.push_back("start"); })
        .OnStepComplete([&] { journal.push_back("pass"); })
        .OnComplete([&] { journal.push_back("complete"); })
        .OnKill([&] { journal.push_back("kill"); });
    Step();
    EXPECT_EQ(Tweens::Complete(&till), 1);
    EXPECT_EQ(till.cash, 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "pass", "pass", "pass", "complete", "kill"}));

    float level = 0;
    Tween endless = TweenLevel(level, 10, 1).SetEase(Ease::Linear).SetLoops(-1);
    // Two and a half passes in, so the level is 5 when the tween is completed.
    StepSeconds(2.5);
    endless.Complete();
    EXPECT_EQ(level, 10) << "an endless loop completes at the end of its pass";
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, ACompletionCallbackCanChainANewTweenOfTheSameTarget) {
    Till till;
    Tween next;
    // The new tween has the same target as the call that completes the old one. Had the sweep
    // reached it too, the count would be 2 and the cash 5.
    TweenLevel(till.cash, 1, 1, &till).OnComplete([&] {
        next = TweenLevel(till.cash, 5, 0.5f, &till).SetEase(Ease::Linear);
    });
    Step(5);
    EXPECT_EQ(Tweens::Complete(&till), 1) << "the sweep leaves alone what its own callbacks made";
    EXPECT_EQ(till.cash, 1);
    ASSERT_TRUE(next.IsActive());
    StepSeconds(0.25);
    // Starts from the 1 the first tween left and runs to 5 in half a second, so 3 is the middle.
    EXPECT_NEAR(till.cash, 3, 0.05f);
    StepSeconds(0.3);
    EXPECT_EQ(till.cash, 5);
}

TEST_F(TweenTest, ATweenEndsSilentlyWhenItsTargetIsGone) {
    // Destroy takes effect at the end of a frame and DestroyImmediate at once, so only the first
    // may let one more update through.
    struct Row {
        const char* how;
        void (*destroy)(SceneObject& object);
    };
    const Row rows[] = {
        {"Destroy", [](SceneObject& object) { Destroy(object); }},
        {"DestroyImmediate", [](SceneObject& object) { World::Current().DestroyImmediate(object); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        SceneObject& crate = SceneObject::Create("Crate");
        int calls = 0;
        Tween tween = TweenPosition(crate.GetTransform(), {0, 5, 0}, 1)
                          .OnUpdate([&] { ++calls; })
                          .OnComplete([&] { ++calls; })
                          .OnKill([&] { ++calls; });
        Step(5);
        // Drops the updates made while the object was alive.
        calls = 0;
        row.destroy(crate);
        Step(2);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_LE(calls, 1) << "at most the rest of the frame in which Destroy was asked";
        Step(60);
        EXPECT_LE(calls, 1);
    }

    // A plain object as target: its value is never touched again once it is gone.
    auto till = std::make_unique<Till>();
    // The lambdas hold a bare pointer, so running either of them after the reset would touch freed
    // memory. The target passed beside them is what lets the tween end first.
    Till* raw = till.get();
    Tween tween = Tweens::To(
        raw, [raw] { return raw->cash; }, [raw](float value) { raw->cash = value; }, 10.0f, 1);
    Step(5);
    till.reset();
    Step(5);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ACallbackThatDestroysItsOwnTargetsObjectIsSafe) {
    // Describes when the callback destroys its object and whether it does so at once. Only the
    // deferred Destroy after the last pass still reaches completion, because the object lives
    // until that frame is over.
    struct Row {
        const char* how;
        TweenHook hook;
        bool immediate;
        int completions; ///< Destroy leaves the object usable to the end of the frame
    };
    const Row rows[] = {
        {"Destroy in the update callback", TweenHook::Update, false, 0},
        {"DestroyImmediate in the update callback", TweenHook::Update, true, 0},
        {"DestroyImmediate in the start callback", TweenHook::Start, true, 0},
        {"DestroyImmediate after the last pass", TweenHook::StepComplete, true, 0},
        {"Destroy after the last pass", TweenHook::StepComplete, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        SceneObject& crate = SceneObject::Create("Crate");
        SceneObject& shelf = SceneObject::Create("Shelf");
        // Becomes empty once the object is gone, which the check after the loop of frames relies
        // on.
        Ref<SceneObject> crateRef = &crate;
        Transform* moved = &crate.GetTransform();
        int updates = 0, completions = 0;
        // Holds copies of the pointer and the flag, so the callback does not depend on the table
        // row.
        auto destroy = [moved, immediate = row.immediate] {
            if (immediate)
                World::Current().DestroyImmediate(moved->Owner());
            else
                Destroy(moved->Owner());
        };
        Tween tween = TweenPosition(*moved, {0, 5, 0}, 1).OnComplete([&] { ++completions; });
        if (row.hook == TweenHook::Start)
            tween.OnStart(destroy);
        else if (row.hook == TweenHook::StepComplete)
            tween.OnStepComplete(destroy);
        else
            tween.OnUpdate([&, destroy] {
                // The tenth update is well short of the 60 frames the tween needs, so it cannot
                // complete by itself, and the count must stay at 10.
                if (++updates == 10)
                    destroy();
            });
        // A second tween of the same target later in the same frame must not touch it either.
        TweenScale(*moved, 2, 1);
        // Lives on another object and must reach its end although its neighbour vanished in the
        // middle of a frame.
        Tween bystander = TweenPosition(shelf.GetTransform(), {1, 0, 0}, 1);
        // Ten frames more than the 1 second tweens need.
        Step(70);
        EXPECT_FALSE(crateRef);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completions, row.completions);
        if (row.hook == TweenHook::Update) {
            EXPECT_EQ(updates, 10);
        }
        EXPECT_EQ(shelf.GetTransform().Position(), Vector3(1, 0, 0));
        EXPECT_FALSE(bystander.IsActive());
        World::Current().DestroyImmediate(shelf);
    }
}

TEST_F(TweenTest, LoopsLandWhereTheirModeTakesThem) {
    // The expected value in the middle of the last pass and after it. The middle is 5 in either
    // direction, and Incremental adds 10 a pass, so its third runs from 20 to 30.
    struct Row {
        LoopMode mode;
        int loops;
        float halfWayThroughLastPass;
        float end;
    };
    const Row rows[] = {
        {LoopMode::Restart, 3, 5, 10},
        {LoopMode::Yoyo, 2, 5, 0},
        {LoopMode::Yoyo, 3, 5, 10},
        {LoopMode::Incremental, 3, 25, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << int(row.mode) << ", " << row.loops << " loops");
        float level = 0;
        int passes = 0;
        Tween tween =
            TweenLevel(level, 10, 0.5f).SetEase(Ease::Linear).SetLoops(row.loops, row.mode).OnStepComplete([&] {
                ++passes;
            });
        // With true the duration covers all the loops, not one pass.
        EXPECT_FLOAT_EQ(tween.Duration(true), 0.5f * row.loops);
        // Skips all passes but the last and then goes half-way through that one: for 3 loops, 1.0
        // + 0.25 seconds.
        StepSeconds(0.5 * (row.loops - 1) + 0.25);
        EXPECT_NEAR(level, row.halfWayThroughLastPass, 0.05f);
        StepSeconds(0.3);
        EXPECT_EQ(level, row.end);
        EXPECT_EQ(passes, row.loops);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, UnscaledTweensRunAtATimeScaleOfZeroAndScaledOnesWait) {
    float scaled = 0, unscaled = 0;
    TweenLevel(scaled, 1, 0.5f);
    // Runs on real time, so the time scale does not reach it.
    Tween real = TweenLevel(unscaled, 1, 0.5f).SetUpdate(true);
    world.SetTimeScale(0);
    Step(31);
    EXPECT_EQ(unscaled, 1);
    EXPECT_FALSE(real.IsActive());
    EXPECT_EQ(scaled, 0);
    world.SetTimeScale(2);
    // At a scale of 2 each frame counts as 1/30 second, so 15 frames cover the 0.5 seconds and one
    // is spare.
    Step(16);
    EXPECT_EQ(scaled, 1) << "twice as fast at a time scale of 2";
}

TEST_F(TweenTest, APausedTweenKeepsItsPlaceUntilPlayed) {
    float level = 0;
    // Paused before its first frame, so the 60 frames below must not use up any of its time.
    Tween tween = TweenLevel(level, 10, 1).SetEase(Ease::Linear).Pause();
    Step(60);
    EXPECT_EQ(level, 0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    StepSeconds(0.5);
    const float halfWay = level;
    EXPECT_NEAR(halfWay, 5, 0.02f);
    tween.TogglePause();
    Step(30);
    EXPECT_EQ(level, halfWay);
    tween.TogglePause();
    // Only played time counts: 0.5 before the second pause and 0.55 after it pass the 1 second
    // needed.
    StepSeconds(0.55);
    EXPECT_EQ(level, 10);
}

TEST_F(TweenTest, RestartRewindAndGotoMoveTheTweenWithoutRereadingItsStart) {
    float level = 2;
    int starts = 0, completions = 0;
    Tween tween =
        TweenLevel(level, 10, 1).SetEase(Ease::Linear).OnStart([&] { ++starts; }).OnComplete([&] { ++completions; });
    StepSeconds(0.5);
    // A foreign value that a fresh read of the start would pick up.
    level = 100;
    tween.Restart();
    // Restart writes the start value inside the call, before another frame is stepped.
    EXPECT_EQ(level, 2) << "back to the start value read the first time";
    StepSeconds(0.25);
    // A quarter of the way from 2 to 10.
    EXPECT_NEAR(level, 4, 0.05f);
    // Also goes back to the start at once, but leaves the tween paused where Restart plays on.
    tween.Rewind();
    EXPECT_EQ(level, 2);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Goto(0.75f);
    // 2 + 0.75 * 8 = 8, written although the tween is paused.
    EXPECT_NEAR(level, 8, 1e-4f);
    EXPECT_NEAR(tween.Elapsed(), 0.75f, 1e-6f);
    tween.Goto(1);
    EXPECT_EQ(level, 10);
    EXPECT_EQ(completions, 0) << "a jump calls nothing";
    tween.Play();
    Step();
    EXPECT_EQ(completions, 1) << "a tween moved to its end completes when it next plays";
    // The start callback belongs to the first start, and neither the restart nor the jumps repeat
    // it.
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, FromPlaysBackToTheCurrentValueAndRelativeEndsAtAnOffset) {
    float fromLevel = 3;
    // Swaps the ends: the 10 becomes the start and the 3 found there becomes the end, so half-way
    // is 6.5.
    TweenLevel(fromLevel, 10, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(fromLevel, 10) << "jumps to the given value at once";
    StepSeconds(0.5);
    EXPECT_NEAR(fromLevel, 6.5f, 0.05f);
    StepSeconds(0.55);
    EXPECT_EQ(fromLevel, 3);

    float relativeLevel = 3;
    TweenLevel(relativeLevel, 2, 1).SetRelative().SetDelay(0.5f);
    StepSeconds(0.25);
    // Changed during the delay, so the end becomes 7 + 2 = 9 and not 3 + 2 = 5.
    relativeLevel = 7;
    StepSeconds(1.3);
    EXPECT_EQ(relativeLevel, 9) << "the offset is added to the value read when the delay ends";

    float relativeFrom = 3;
    // Both together: the start is the current value plus the offset, 3 + 2 = 5, and the end is the
    // 3 it had.
    TweenLevel(relativeFrom, 2, 1).SetRelative().From();
    EXPECT_EQ(relativeFrom, 5);
    StepSeconds(1.05);
    EXPECT_EQ(relativeFrom, 3);
}

TEST_F(TweenTest, ACustomCurveShapesEachPass) {
    float level = 0;
    TweenLevel(level, 8, 1).SetEase([](float t) { return t * t * t; });
    StepSeconds(0.5);
    // The cube of 0.5 is 0.125, and an eighth of 8 is 1.
    EXPECT_NEAR(level, 1, 0.05f);
    StepSeconds(0.55);
    EXPECT_EQ(level, 8);
}

TEST_F(TweenTest, AnExceptionFromACallbackIsLoggedWithTheTargetsPathAndEverythingGoesOn) {
    SceneObject& shelf = SceneObject::Create("Shelf");
    SceneObject& jar = SceneObject::Create("Jar", &shelf.GetTransform());
    float other = 0;
    log.Expect("the lid is stuck");
    // Throws on each update. A 0.1 second tween has six frames, which gives the six log entries
    // below, and each entry names the target by its path in the scene.
    Tween tween = TweenPosition(jar.GetTransform(), {0, 1, 0}, 0.1f).OnUpdate([] {
        throw std::runtime_error("the lid is stuck");
    });
    TweenLevel(other, 1, 0.1f);
    Step(7);
    EXPECT_EQ(log.Count(LogLevel::Exception, "update callback of a tween on Transform on Shelf/Jar"), 6);
    EXPECT_EQ(jar.GetTransform().Position(), Vector3(0, 1, 0)) << "the tween itself goes on";
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(other, 1);
}

TEST_F(TweenTest, ASetterThatThrowsEndsItsTweenWithOneLogEntry) {
    log.Expect("value of a tween");
    Ref<SceneObject> gone;
    {
        SceneObject& box = SceneObject::Create("Box");
        gone = &box;
    }
    // No target is given here, so the tween cannot tell that the box is gone. The setter finds an
    // empty reference and throws. Unlike a failing callback, a failing setter ends the tween,
    // which is why ten frames leave a single entry.
    Tween tween = Tweens::To([] { return 0.0f; }, [gone](float y) { gone->SetName(std::to_string(y)); }, 1.0f, 1);
    World::Current().DestroyImmediate(*gone.Get());
    Step(10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(log.Count(LogLevel::Exception, "value of a tween"), 1) << "logged once, not every frame";
}

TEST_F(TweenTest, TweensWorkBeforeTheSystemExistsAndOnInactiveObjects) {
    // The system is created by the first tween and not with the world.
    EXPECT_EQ(world.GetSystem<TweenSystem>(), nullptr);
    SceneObject& hidden = SceneObject::Create("Hidden");
    // An inactive object must still be moved by its tweens.
    hidden.SetActive(false);
    TweenLocalPosition(hidden.GetTransform(), {3, 0, 0}, 0.25f);
    EXPECT_NE(world.GetSystem<TweenSystem>(), nullptr);
    Step(16);
    EXPECT_EQ(hidden.GetTransform().LocalPosition(), Vector3(3, 0, 0));
}

TEST_F(TweenTest, HandlesToEndedOrMissingTweensDoNothing) {
    Tween none;
    // Each call on an empty handle must do nothing and still return something the next call can be
    // chained to.
    none.SetEase(Ease::InBack).SetDelay(1).SetLoops(2).OnComplete([] {}).Pause().Play().Restart().Goto(1);
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Duration(), 0);

    float level = 0;
    Tween done = TweenLevel(level, 1, 0.1f);
    // Six frames finish the tween, so the handle is stale by the time the next one is made.
    Step(10);
    ASSERT_FALSE(done.IsActive());
    int calls = 0;
    Tween fresh = TweenLevel(level, 5, 1).OnComplete([&] { ++calls; });
    // If the old handle were matched by slot alone, these calls could kill, restart or pause the
    // new tween.
    done.Kill();
    done.Restart();
    done.Pause();
    EXPECT_TRUE(fresh.IsPlaying()) << "a stale handle never reaches the tween that reuses its slot";
    Step(61);
    EXPECT_EQ(calls, 1);
}

} // namespace
