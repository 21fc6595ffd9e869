/*
 * Checks the burst of currency pictures that flies to a counter: how many are sent for an amount,
 * when each lands, and which callbacks run in what order. Fly starts a burst under a shared parent
 * and counts the three callbacks, so the tests step time and compare the counts with the children
 * left under that parent. When nothing can fly, only the end callback is due, and it comes before
 * Show returns.
 */
#include "UI/Effects/FlyingCurrencyFx.h"

#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

namespace {

class FlyingCurrencyFxTest : public TestWorld {
protected:
    UiRect& parent = UiRect::Create("Counter");
    int firstHits = 0;
    int arrivals = 0;
    int ends = 0;
    // Holds the arrivals count as it stood at each first hit, so a 0 proves that the first hit ran
    // before any arrival was counted.
    std::vector<int> arrivalsAtFirstHit;

    void Fly(Currencies currency, int amount, std::optional<float> scale = std::nullopt) {
        FlyingCurrencyFx::Show(
            currency, amount, &parent, {400, 200, 0}, {0, 0, 0}, scale,
            [this] {
                ++firstHits;
                arrivalsAtFirstHit.push_back(arrivals);
            },
            [this] { ++arrivals; }, [this] { ++ends; });
    }
};

TEST_F(FlyingCurrencyFxTest, SmallAmountsFlyOnePicturePerUnitAndLargeOnesAreHeldTo15To30) {
    struct Case {
        // The larger rows fit one picture per 100 bucks or per 10 tickets, held to 15 to 30: 2500
        // bucks give 25, 100 bucks would give 1 and are raised to 15, and 5000 would give 50 and
        // are cut to 30.
        int amount;
        Currencies currency;
        int count;
    } cases[] = {
        {0, Currencies::Bucks, 0},     {-5, Currencies::Bucks, 0},     {10, Currencies::Bucks, 10},
        {14, Currencies::Bucks, 14},   {100, Currencies::Bucks, 15},   {2500, Currencies::Bucks, 25},
        {5000, Currencies::Bucks, 30}, {99999, Currencies::Bucks, 30}, {3, Currencies::Tickets, 3},
        {20, Currencies::Tickets, 15}, {250, Currencies::Tickets, 25}, {1000, Currencies::Tickets, 30},
    };
    for (const Case& row : cases)
        EXPECT_EQ(FlyingCurrencyFx::GetParticlesCountFor(row.amount, row.currency), row.count) << row.amount;
}

TEST_F(FlyingCurrencyFxTest, PicturesArriveOneAfterAnotherAndAreThrownAwayOnArrival) {
    Fly(Currencies::Bucks, 4);
    ASSERT_EQ(parent.Owner().ChildCount(), 4u);
    // This pointer is good only until the picture lands, as landed pictures are destroyed, so it
    // isn't read after the first half second.
    UiGraphic* first = parent.Owner().Child(0).GetComponent<UiGraphic>();
    EXPECT_EQ(first->GetColor().a, 0.0f) << "each picture starts see-through";
    StepSeconds(0.5);
    EXPECT_GT(first->GetColor().a, 0.99f);
    EXPECT_EQ(firstHits, 0);
    StepSeconds(0.45); // 0.95 s: the first has landed, the fourth leaves at 0.29 s and lands at 0.99 s
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(arrivalsAtFirstHit, std::vector<int>{0}) << "the first hit comes before the first arrival's effect";
    EXPECT_GE(arrivals, 1);
    EXPECT_EQ(ends, 0);
    StepSeconds(0.1);
    EXPECT_EQ(arrivals, 4);
    EXPECT_EQ(ends, 1);
    // Landed pictures leave the parent by the end of a frame, so one more runs before the children
    // are counted.
    Step();
    EXPECT_EQ(parent.Owner().ChildCount(), 0u);
}

TEST_F(FlyingCurrencyFxTest, NothingToFlyCallsBackAtOnceWithoutAFirstHit) {
    Fly(Currencies::Tickets, 0);
    EXPECT_EQ(ends, 1);
    FlyingCurrencyFx::Show(3, nullptr, FlyingCurrencyFx::ParticlesPools(Currencies::Bucks), {}, {}, {}, {}, {},
                           [this] { ++ends; });
    EXPECT_EQ(ends, 2) << "no parent";

    log.Expect("Failed to load resource at path 'NoSuchPicture'");
    FlyingCurrencyFx::ParticlesPoolSurrogate missing("NoSuchPicture");
    FlyingCurrencyFx::Show(
        3, &parent, &missing, {}, {}, {}, [this] { ++firstHits; }, {}, [this] { ++ends; });
    EXPECT_EQ(ends, 3);
    // Two seconds outlast a whole flight, so a picture or a first hit that came late would still
    // be caught.
    StepSeconds(2);
    EXPECT_EQ(firstHits, 0);
    EXPECT_EQ(parent.Owner().ChildCount(), 0u);
}

TEST_F(FlyingCurrencyFxTest, PicturesGrowToFullSizeOnTheWayUnlessTheyStartAtIt) {
    Fly(Currencies::Bucks, 1, 0.5f);
    Transform& small = parent.Owner().Child(0).GetTransform();
    EXPECT_FLOAT_EQ(small.LocalScale().x, 0.5f);
    // Late in the flight but before the landing, while the picture behind the reference still
    // exists.
    StepSeconds(0.85);
    EXPECT_GT(small.LocalScale().x, 0.9f);

    Fly(Currencies::Bucks, 1, 1.0f);
    // The picture of the first burst may still be flying, so the new one is taken from the end of
    // the children.
    Transform& full = parent.Owner().Child(parent.Owner().ChildCount() - 1).GetTransform();
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_EQ(full.LocalScale(), Vector3(1)) << "no scale tween at a starting scale of 1";
    }
}

} // namespace
