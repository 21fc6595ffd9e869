/*
 * Runs the tween helpers on one panel in a stepped world and checks where its position, scale,
 * alpha and roll stand at chosen moments. A typical table row calls SetUp to put position and
 * scale back, passes the FadeTarget or the bare transform to one helper, moves the clock with
 * StepSeconds and reads the outcome from the panel or through Now. The panel, the clock and the
 * list of running tweens are shared by the rows of a test, so a row has to finish or kill its
 * tweens before the next one starts.
 */
#include "Framework/Extensions/TweenExtensions.h"

#include "Engine/Math/MathAssertions.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Support/TestWorld.h"

#include <functional>
#include <string>
#include <vector>

using namespace ZorvTools::Extensions;

namespace {

/// An interface element with an alpha of its own.
class Panel : public Component {
public:
    float alpha = 1;
};
REGISTER_COMPONENT(Panel, Component);

/// What the members change, as one record.
struct Pose {
    Vector3 position;
    Vector3 scale;
    float alpha;
    float roll; ///< world z angle, degrees -180..180
    Vector3 worldPosition;

    // Compares floats exactly. The kill test relies on this: a tween that still moved the panel by
    // the smallest step would make two poses differ.
    bool operator==(const Pose&) const = default;
};

// Not the origin, so that an offset added to the resting place, such as Home + shift, gives a
// different result from an absolute start position.
const Vector3 Home{10, 20, 0};
// Different from 1, so that a helper that returns to the scale it found (2) can be told from one
// that ends on plain scale 1, as the drop does.
constexpr float StartScale = 2;
constexpr float Delay = 0.25f;
constexpr float Duration = 0.5f;

class TweenExtensionsTest : public TestWorld {
protected:
    // Table tests also call this by hand to reset the pose between rows. Alpha is left as it was,
    // so a row that depends on it sets it first.
    void SetUp() override {
        transform.SetLocalPosition(Home);
        transform.SetLocalScale(Vector3(StartScale));
    }

    // Bundles the panel, its transform and a getter and setter for alpha. The lambdas capture a
    // pointer to the panel rather than the fixture, so they work for as long as the panel exists.
    FadeTarget Target() {
        Panel* element = &panel;
        return {panel, transform, [element] { return element->alpha; }, [element](float a) { element->alpha = a; }};
    }
    Pose Now() const {
        float roll = transform.EulerAngles().z;
        // Angles above 180 are folded to the negative side, so a shake to the other side reads as
        // a small negative roll: 350 becomes -10, while 10 stays 10.
        return {transform.LocalPosition(), transform.LocalScale(), panel.alpha, roll > 180 ? roll - 360 : roll,
                transform.Position()};
    }

    // Has to be declared before transform, because members are initialised in order of declaration
    // and transform is taken from this panel.
    Panel& panel = SceneObject::Create("Panel").AddComponent<Panel>();
    Transform& transform = panel.GetTransform();
};

// Checks each helper at three moments: right after the call, shortly before the delay ends, and
// after the whole run. The start pose must be applied by the call itself, or the element would
// show its old pose during the delay.
TEST_F(TweenExtensionsTest, ShowsAndHidesSetTheirStartAtOnceWaitOutTheDelayAndLandOnTheirEnd) {
    struct Row {
        const char* name;
        std::function<void(const FadeTarget&, Transform&)> call;
        Vector3 startPosition;
        float startScale, startAlpha;
        Vector3 endPosition;
        float endScale, endAlpha;
    };
    const Vector3 shift{0, 150, 0};
    // Used as an absolute start position, unlike shift: the rows that pass it expect the element
    // at (0, -300, 0), not at Home plus that amount.
    const Vector3 far{0, -300, 0};
    // The end columns differ by helper. Hide and shade end at the resting position and scale with
    // alpha 0, the bounce hide stays at scale 0.1, and the drop ends at scale 1 although it began
    // from an element at scale 2. The transform-only row has no alpha to drive, so alpha stays 1.
    const Row rows[] = {
        {"show", [&](auto& t, auto&) { DOShow(t, shift, Duration, Ease::OutBack, Delay); }, Home + shift, 2, 0, Home, 2,
         1},
        {"hide", [&](auto& t, auto&) { DOHide(t, shift, Duration, Ease::Linear, Delay); }, Home, 2, 1, Home, 2, 0},
        {"show from", [&](auto& t, auto&) { DOShowFrom(t, far, Duration, Ease::OutQuad, Delay); }, far, 0.1f, 0, Home,
         2, 1},
        {"show transform from", [&](auto&, auto& x) { DOShowFrom(x, far, Duration, Ease::OutQuad, Delay); }, far, 0.1f,
         1, Home, 2, 1},
        {"show bounce", [&](auto& t, auto&) { DOShowBounce(t, Duration, 1.1f, Delay); }, Home, 0.1f, 0, Home, 2, 1},
        {"hide bounce", [&](auto& t, auto&) { DOHideBounce(t, Duration, 3, Delay); }, Home, 2, 1, Home, 0.1f, 0},
        {"show drop", [&](auto& t, auto&) { DOShowDrop(t, Duration, 1.2f, Delay); }, Home, 1.2f, 0, Home, 1, 1},
        {"shade", [&](auto& t, auto&) { DOShade(t, Duration, 1.5f, Delay); }, Home, 2, 1, Home, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        panel.alpha = 1;
        row.call(Target(), transform);
        // The first pass checks at 0 s and the second at 0.23 s, both inside the 0.25 s delay. The
        // step after the second check brings the clock to 0.46 s, with the tween already under
        // way.
        for (int wait = 0; wait < 2; ++wait) {
            EXPECT_TRUE(Near(transform.LocalPosition(), row.startPosition, 1e-4f));
            EXPECT_TRUE(Near(transform.LocalScale(), Vector3(row.startScale)));
            EXPECT_FLOAT_EQ(panel.alpha, row.startAlpha);
            StepSeconds(Delay - 0.02);
        }
        // Adds 0.55 s to the 0.46 s already stepped, which makes 1.01 s and is past the end at
        // 0.25 + 0.5 = 0.75 s.
        StepSeconds(Duration + 0.05);
        EXPECT_TRUE(Near(transform.LocalPosition(), row.endPosition, 1e-4f)) << Show(transform.LocalPosition());
        EXPECT_TRUE(Near(transform.LocalScale(), Vector3(row.endScale), 1e-4f)) << Show(transform.LocalScale());
        EXPECT_FLOAT_EQ(panel.alpha, row.endAlpha);
        // Finished tweens must leave the running list by themselves, since nothing here kills them
        // before the next row.
        EXPECT_EQ(Tweens::ActiveCount(), 0u);
    }
}

TEST_F(TweenExtensionsTest, AFadeEndsOnItsValueAndDiesWithItsTarget) {
    panel.alpha = 1;
    DOFade(Target(), 0.25f, Duration);
    // Halfway through, only the open range between 0.25 and 1 is checked, so the test doesn't
    // depend on the default ease.
    StepSeconds(Duration / 2);
    EXPECT_GT(panel.alpha, 0.25f);
    EXPECT_LT(panel.alpha, 1.0f);
    StepSeconds(Duration);
    EXPECT_FLOAT_EQ(panel.alpha, 0.25f);
    DOFade(Target(), 1, Duration);
    // The first fade has already finished, so the one tween counted here is the second fade, found
    // through the panel that Target put in the FadeTarget.
    EXPECT_EQ(Tweens::Kill(&panel), 1) << "tagged with its target";
}

// Proves which handle is which in a returned tuple by its effect: one tween is killed halfway, its
// property must freeze and another property must still reach its end. If two handles were swapped,
// the wrong property would freeze.
TEST_F(TweenExtensionsTest, TheTweensComeBackInTheirDocumentedOrder) {
    using Property = std::function<float(const Pose&)>;
    const Property y = [](const Pose& p) { return p.position.y; };
    const Property scale = [](const Pose& p) { return p.scale.x; };
    const Property alpha = [](const Pose& p) { return p.alpha; };
    struct Row {
        const char* name;
        /// Calls the member and gives a way to kill one of the tweens it returned.
        std::function<std::function<void()>(const FadeTarget&, Transform&)> call;
        // Reads the property driven by the tween that the row kills.
        Property killed;
        Property other;
        // Value the surviving property must reach. For the bounce hide it is the small scale 0.1,
        // for the shade it is alpha 0.
        float otherEnd;
    };
    const Vector3 shift{0, 100, 0};
    const Row rows[] = {
        {"show: move",
         [&](auto& t, auto&) {
             auto [m, f] = DOShow(t, shift, Duration);
             // The handle is copied into the lambda, and a fresh Tween made from that copy still
             // refers to the running tween, so the kill works after the row's call has returned.
             return [m] { Tween(m).Kill(); };
         },
         y, alpha, 1},
        {"show: fade",
         [&](auto& t, auto&) {
             auto [m, f] = DOShow(t, shift, Duration);
             return [f] { Tween(f).Kill(); };
         },
         alpha, y, Home.y},
        {"hide: move",
         [&](auto& t, auto&) {
             auto [m, f] = DOHide(t, shift, Duration);
             // The hide puts the element back when its move ends. Killing the move must stop that
             // too, so y is expected to stay where the kill left it.
             return [m] { Tween(m).Kill(); };
         },
         y, alpha, 0},
        {"show from: move",
         [&](auto& t, auto&) {
             auto [m, f, s] = DOShowFrom(t, shift, Duration);
             return [m] { Tween(m).Kill(); };
         },
         y, scale, StartScale},
        {"show from: fade",
         [&](auto& t, auto&) {
             auto [m, f, s] = DOShowFrom(t, shift, Duration);
             return [f] { Tween(f).Kill(); };
         },
         alpha, scale, StartScale},
        {"show from: scale",
         [&](auto& t, auto&) {
             auto [m, f, s] = DOShowFrom(t, shift, Duration);
             return [s] { Tween(s).Kill(); };
         },
         scale, alpha, 1},
        {"show transform from: move",
         [&](auto&, auto& x) {
             auto [m, s] = DOShowFrom(x, shift, Duration);
             return [m] { Tween(m).Kill(); };
         },
         y, scale, StartScale},
        {"show bounce: fade",
         [&](auto& t, auto&) {
             auto [f, b] = DOShowBounce(t, Duration);
             return [f] { Tween(f).Kill(); };
         },
         alpha, scale, StartScale},
        {"show bounce: bounce",
         [&](auto& t, auto&) {
             auto [f, b] = DOShowBounce(t, Duration);
             // The bounce comes back as a Sequence, second in the pair after the fade, so it is
             // killed through that type.
             return [b] { Sequence(b).Kill(); };
         },
         scale, alpha, 1},
        {"hide bounce: fade",
         [&](auto& t, auto&) {
             auto [f, s] = DOHideBounce(t, Duration);
             return [f] { Tween(f).Kill(); };
         },
         alpha, scale, 0.1f},
        {"show drop: scale",
         [&](auto& t, auto&) {
             auto [s, f] = DOShowDrop(t, Duration);
             return [s] { Tween(s).Kill(); };
         },
         scale, alpha, 1},
        {"shade: scale",
         [&](auto& t, auto&) {
             auto [s, f] = DOShade(t, Duration);
             return [s] { Tween(s).Kill(); };
         },
         scale, alpha, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        // Neither 0 nor 1, so reaching either of them at the end shows that the surviving fade
        // really ran.
        panel.alpha = 0.5f;
        std::function<void()> kill = row.call(Target(), transform);
        StepSeconds(Duration / 2);
        kill();
        // Taken after the kill, so it holds the value the kill left behind and would reveal any
        // later change.
        const float frozen = row.killed(Now());
        StepSeconds(Duration);
        EXPECT_FLOAT_EQ(row.killed(Now()), frozen) << "the killed tween's property stays where it was";
        EXPECT_NEAR(row.other(Now()), row.otherEnd, 1e-4f) << "the other tween goes on to its end";
        Tweens::KillAll();
    }
}

// Checks that one kill by tag reaches everything a helper started. Helpers given a FadeTarget tag
// their tweens with the element, and helpers given only a transform tag them with that transform.
TEST_F(TweenExtensionsTest, KillingTheTargetStopsEveryTweenAMemberMade) {
    struct Row {
        const char* name;
        std::function<void(const FadeTarget&, Transform&)> call;
        bool byElement; ///< tagged with the element rather than its transform
    };
    const Vector3 shift{0, 100, 0};
    const Row rows[] = {
        {"show", [&](auto& t, auto&) { DOShow(t, shift, Duration); }, true},
        {"hide", [&](auto& t, auto&) { DOHide(t, shift, Duration); }, true},
        {"show from", [&](auto& t, auto&) { DOShowFrom(t, shift, Duration); }, true},
        {"show bounce", [&](auto& t, auto&) { DOShowBounce(t, Duration); }, true},
        {"hide bounce", [&](auto& t, auto&) { DOHideBounce(t, Duration); }, true},
        {"show drop", [&](auto& t, auto&) { DOShowDrop(t, Duration); }, true},
        {"shade", [&](auto& t, auto&) { DOShade(t, Duration); }, true},
        {"fade infinite", [&](auto& t, auto&) { DOFadeInfinite(t, Duration); }, true},
        {"show transform from", [&](auto&, auto& x) { DOShowFrom(x, shift, Duration); }, false},
        {"bounce simple", [&](auto&, auto& x) { DOBounceSimple(x, 3, Duration); }, false},
        {"bounce", [&](auto&, auto& x) { DOBounce(x, 0.5f, 1.5f, Duration); }, false},
        {"bounce infinite", [&](auto&, auto& x) { DOBounceInfinite(x, 0.2f, Duration); }, false},
        {"shake infinite", [&](auto&, auto& x) { DOShakeInfinite(x, 20, Duration); }, false},
        {"bounce loops", [&](auto&, auto& x) { DOBounceLoops(x, 0.3f, 0.1f, 0.3f, 3); }, false},
        {"shake loops", [&](auto&, auto& x) { DOShakeLoops(x, 20, 0.1f, 0.3f, 3, 0.5f); }, false},
        {"fly to",
         [&](auto&, auto& x) {
             DOFlyTo(x, {0, 0, 0}, Duration);
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        panel.alpha = 0.5f;
        row.call(Target(), transform);
        StepSeconds(Duration / 3);
        // The cast gives both branches the common type const Object*. Without it the conditional
        // would mix pointers to two unrelated classes and not compile.
        const Object* tag = row.byElement ? static_cast<const Object*>(&panel) : &transform;
        EXPECT_TRUE(Tweens::IsTweening(tag));
        Tweens::Kill(tag);
        // The pose is compared after another full duration. It catches a tween still driving the
        // panel, while the count below also catches one left running under a different tag without
        // a visible effect.
        const Pose stopped = Now();
        StepSeconds(Duration);
        EXPECT_EQ(Now(), stopped);
        EXPECT_EQ(Tweens::ActiveCount(), 0u);
    }
}

// Guards the reset that hide and shade do at their end: a completion added by the caller must run
// beside it, not take its place.
TEST_F(TweenExtensionsTest, HideAndShadePutTheElementBackEvenWhenTheCallerAddsACompletion) {
    int callerCompletions = 0;
    auto [move, hideFade] = DOHide(Target(), {0, 100, 0}, Duration);
    move.OnComplete([&] { ++callerCompletions; });
    StepSeconds(Duration + 0.05);
    // Compared exactly, because the element has to get its saved position back and not merely come
    // near it.
    EXPECT_EQ(transform.LocalPosition(), Home);
    EXPECT_EQ(panel.alpha, 0);

    // The hide left alpha at 0. Without this line the shade's final alpha of 0 would be met even
    // if its fade did nothing.
    panel.alpha = 1;
    auto [grow, shadeFade] = DOShade(Target(), Duration, 1.5f);
    grow.OnComplete([&] { ++callerCompletions; });
    StepSeconds(Duration + 0.05);
    EXPECT_EQ(transform.LocalScale(), Vector3(StartScale));
    EXPECT_EQ(panel.alpha, 0);
    // One completion from the hide and one from the shade; a repeated call would raise the count
    // above 2.
    EXPECT_EQ(callerCompletions, 2);
}

// Samples one property at fixed times after the call, so both the height of a peak and the moment
// it is reached are checked.
TEST_F(TweenExtensionsTest, BouncesAndShakesPassThroughTheirPeaksOnTime) {
    using Property = std::function<float(const Pose&)>;
    const Property scale = [](const Pose& p) { return p.scale.x; };
    const Property roll = [](const Pose& p) { return p.roll; };
    const Property alpha = [](const Pose& p) { return p.alpha; };
    struct Row {
        const char* name;
        std::function<void(const FadeTarget&, Transform&)> call;
        Property property;
        std::vector<std::pair<double, float>> samples; ///< seconds from the call, value then
    };
    // The simple bounce waits 0.25 s, takes half of its 0.5 s to reach 1.5 and ends at 1, whatever
    // the scale was before. The other bounce returns to the scale it found and peaks at a multiple
    // of it: 1.2 times 2 is 2.4. Endless loops use quarters of 0.25 s, so 1.25 s repeats the peak
    // of 0.25 s. The growing loops swing by 0.4 times 0.5, which is 0.2, in the first loop and by
    // 0.4 times 0.75, which is 0.3, in the second.
    const Row rows[] = {
        {"bounce simple",
         [](auto&, auto& x) { DOBounceSimple(x, 1.5f, 0.5f, Delay); },
         scale,
         {{0.2, 2}, {0.5, 1.5f}, {0.75, 1}, {1.0, 1}}},
        {"bounce from almost nothing, even with a delay",
         [](auto&, auto& x) { DOBounce(x, 0.001f, 1.2f, 0.5f, 0.5f, Delay); },
         scale,
         {{0, 0.001f}, {0.2, 0.001f}, {0.5, 2.4f}, {0.75, 2}}},
        {"bounce infinite",
         [](auto&, auto& x) { DOBounceInfinite(x, 0.2f, 0.25f); },
         scale,
         {{0.25, 1.2f}, {0.5, 1}, {0.75, 0.8f}, {1.25, 1.2f}, {1.75, 0.8f}}},
        {"shake infinite",
         [](auto&, auto& x) { DOShakeInfinite(x, 10, 0.25f); },
         roll,
         {{0.25, 10}, {0.5, 0}, {0.75, -10}, {1.25, 10}}},
        {"fade infinite",
         [](auto& t, auto&) {
             // Sets the value the endless fade starts from. From 0 it reaches 1 after one 0.25 s
             // leg and is back at 0 after the next.
             t.setAlpha(0);
             DOFadeInfinite(t, 0.25f);
         },
         alpha,
         {{0.25, 1}, {0.5, 0}, {0.75, 1}, {1.0, 0}}},
        {"bounce loops grow from half the value",
         [](auto&, auto& x) { DOBounceLoops(x, 0.4f, 0.25f, 0.25f, 2, 0.5f); },
         scale,
         {{0.25, 1.2f}, {0.75, 0.8f}, {1.25, 1.3f}, {1.75, 0.7f}, {2.0, 1}}},
        {"shake loops from a zero amplitude",
         [](auto&, auto& x) { DOShakeLoops(x, 30, 0.25f, 0.25f, 1); },
         roll,
         {{0.25, 0}, {0.75, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        // The world's clock runs on from row to row, so sample times are counted from this moment.
        const double start = world.Time();
        row.call(Target(), transform);
        for (auto [seconds, expected] : row.samples) {
            // Steps only the time still missing to the sample. Working from the clock keeps
            // rounding in earlier steps from adding up over a row.
            StepSeconds(start + seconds - world.Time());
            EXPECT_NEAR(row.property(Now()), expected, 1e-3f) << "at " << seconds << " s";
        }
        // Endless loops never finish by themselves and would go on changing the panel during the
        // next row.
        Tweens::KillAll();
    }
}

// Reads the planned length straight from the returned sequence, without stepping the clock.
// Bounces and shakes must share the same timing.
TEST_F(TweenExtensionsTest, GrowingLoopsLengthenTheirQuartersFromMinToMaxSpeed) {
    struct Row {
        int loops;
        float startingLerp;
        float seconds; ///< with quarters of 0.1 to 0.5 seconds
    };
    // A loop has four quarters, and the blend from 0.1 to 0.5 s rises evenly from the starting
    // value towards 1. One loop from 0 uses 0, 0.25, 0.5 and 0.75, giving 0.4 + 0.4 * 1.5 = 1 s.
    // Two loops from 0.5 use eight values that sum to 5.75, giving 3.1 s. A start of 2 counts as
    // 1, so the quarters last 0.5 s each. Zero or negative loop counts give an empty sequence.
    const Row rows[] = {
        {1, 0, 4 * 0.1f + 0.4f * (0 + 0.25f + 0.5f + 0.75f)},
        {2, 0.5f, 8 * 0.1f + 0.4f * 5.75f},
        {1, 2, 4 * 0.5f},
        {0, 0, 0},
        {-3, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.loops << " loops from " << row.startingLerp);
        EXPECT_NEAR(DOBounceLoops(transform, 0.2f, 0.1f, 0.5f, row.loops, row.startingLerp).Duration(), row.seconds,
                    1e-5f);
        EXPECT_NEAR(DOShakeLoops(transform, 20, 0.1f, 0.5f, row.loops, row.startingLerp).Duration(), row.seconds,
                    1e-5f);
        Tweens::KillAll();
    }
}

// Follows a flight frame by frame and measures its largest sideways distance from the straight
// line. Flexion is that distance itself, not a share of the length: a flight of 10 with flexion 2
// strays by 2.
TEST_F(TweenExtensionsTest, AFlightBendsAsideByTheFlexionAndLandsOnItsEnd) {
    struct Row {
        const char* name;
        Vector3 from, to;
        float direction, flexion;
        // Negative when the flight strays to its right, as with direction -1.
        float aside; ///< the farthest the flight strays to its left
    };
    const Row rows[] = {
        {"left", {0, 0, 0}, {10, 0, 0}, 1, 2, 2},
        {"right", {0, 0, 0}, {10, 0, 0}, -1, 2, -2},
        {"down the screen, to its left", {0, 5, 1}, {0, -5, 1}, 1, 0.5f, 0.5f},
        {"almost straight", {0, 0, 0}, {10, 0, 0}, 1, 0.00001f, 0},
        {"only in depth", {1, 2, 0}, {1, 2, 5}, 1, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        transform.SetPosition(row.from);
        DOFlyTo(transform, row.to, 1, row.direction, row.flexion).SetEase(Ease::Linear);
        Vector2 flight(row.to.x - row.from.x, row.to.y - row.from.y);
        // A quarter turn anticlockwise from the flight's heading. Flying down, (0, -10) turns into
        // (10, 0), so left is towards positive x.
        Vector2 left = Normalized(Vector2(-flight.y, flight.x));
        float farthest = 0;
        // The loop has to outlast the 1 s flight, because the landing is checked straight after
        // it.
        for (int frame = 0; frame < 61; ++frame) {
            Step();
            Vector3 offset = transform.Position() - row.from;
            float aside = glm::dot(Vector2(offset), left);
            // Compares sizes but keeps the signed value, so that the side of the bend is not lost.
            if (std::abs(aside) > std::abs(farthest))
                farthest = aside;
            // A flight only in depth has no left on the screen to measure against, so x and y
            // themselves must not move.
            if (flight == Vector2(0)) {
                EXPECT_TRUE(Near(Vector2(offset), Vector2(0), 1e-5f));
            }
        }
        // The peak may fall between two frames, so 2 percent is allowed: 0.04 for a bend of 2. The
        // floor of 0.0001 keeps the tolerance above zero for the straight rows.
        EXPECT_NEAR(farthest, row.aside, std::max(0.02f * std::abs(row.aside), 1e-4f));
        EXPECT_TRUE(Near(transform.Position(), row.to, 1e-4f)) << Show(transform.Position());
    }
}

// Leaves out direction and flexion and checks the range of what is drawn. The seed makes the
// twenty flights the same in each run, so the check for both sides can't fail by chance.
TEST_F(TweenExtensionsTest, AFlightWithoutDirectionOrFlexionDrawsThemAtRandom) {
    Random::Seed(7);
    int lefts = 0, rights = 0;
    for (int flight = 0; flight < 20; ++flight) {
        transform.SetPosition({0, 0, 0});
        DOFlyTo(transform, {10, 0, 0}, 0.5f).SetEase(Ease::Linear);
        float farthest = 0;
        for (int frame = 0; frame < 31; ++frame) {
            Step();
            // The flight runs along positive x, so y alone is the distance aside, and a positive y
            // means left.
            if (std::abs(transform.Position().y) > std::abs(farthest))
                farthest = transform.Position().y;
        }
        // The bend must lie between 0.03 and 0.3. The limits are widened by 2 percent, to 0.0294
        // and 0.306, for the sampling by frames.
        EXPECT_GE(std::abs(farthest), 0.03f * 0.98f);
        EXPECT_LE(std::abs(farthest), 0.3f * 1.02f);
        (farthest > 0 ? lefts : rights)++;
    }
    EXPECT_GT(lefts, 0);
    EXPECT_GT(rights, 0);
}

TEST_F(TweenExtensionsTest, TryKillStopsAHeldTweenAndEmptiesItsVariable) {
    Tween held;
    // An empty handle has nothing to stop: the call reports false and the variable stays empty.
    EXPECT_FALSE(TryKill(held));
    EXPECT_EQ(held, Tween());

    held = TweenLocalPositionX(transform, 0, Duration);
    // Runs beside the move on the same transform, to check that a Sequence variable is stopped and
    // emptied like a Tween.
    Sequence sequence = DOBounceInfinite(transform, 0.2f, Duration);
    StepSeconds(Duration / 2);
    // Halfway between x = 10 and the target 0. If the kill completed the tween, x would jump to 0
    // and the later comparison would fail.
    const Vector3 stopped = transform.LocalPosition();
    EXPECT_TRUE(TryKill(held));
    EXPECT_TRUE(TryKill(sequence));
    EXPECT_EQ(held, Tween());
    EXPECT_EQ(sequence, Sequence());
    StepSeconds(Duration);
    EXPECT_EQ(transform.LocalPosition(), stopped) << "killed, not completed";
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

} // namespace
