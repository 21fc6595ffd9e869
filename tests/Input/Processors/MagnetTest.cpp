/*
 * Drives the magnet drag through a stepped physics world and checks which goods it takes, how it
 * shrinks a bunch and how it gives goods back. The fixture starts the processor in its constructor
 * and stops it in its destructor. A test spawns goods, calls GrabAndHold, lets the world step and
 * then reads the held goods from the grabber. The grabbed good sets the kind that may join, and
 * the magnet's place decides what is in reach.
 */
#include "Input/Processors/MagnetDragProcessor.h"

#include "Data/DataContent.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Items/Item.h"
#include "Items/Support/FakeItemsGameData.h"
#include "Support/TestWorld.h"

#include <string>
#include <vector>

namespace {

constexpr const char* AppleId = "1b8f3c1e-5a2d-4c7e-9f10-aa0000000001";
constexpr const char* PearId = "1b8f3c1e-5a2d-4c7e-9f10-aa0000000002";
constexpr int HeldLayer = 16;
/// Where the magnet hangs: its reach runs from y = -1.5 to 3.5 around the vertical line x = z = 0.
const Vector3 MagnetPoint{0, 3, 0};

/// A sorting table's floor and a magnet drag, with goods made on the spot.
class MagnetTest : public TestWorld {
protected:
    MagnetTest() {
        SceneObject& floor = SceneObject::Create("Table");
        // The box is 1 thick and centred on y = -2, so its top is at -1.5, level with the bottom
        // of the magnet's reach. A good of radius 0.1 rests on it with its centre at -1.4.
        floor.GetTransform().SetPosition({0, -2, 0});
        floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
        processor.Init();
    }
    ~MagnetTest() override { processor.Deinit(); }

    Item& Good(const char* id, Vector3 at, float scale = 1) {
        SceneObject& object = SceneObject::Create("Good");
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetLocalScale(Vector3(scale));
        // The object stays off until the item has its id, so nothing that runs on activation sees
        // an item without a kind.
        object.SetActive(false);
        object.AddComponent<SphereCollider>().SetRadius(0.1f);
        object.AddComponent<Rigidbody>();
        Item& item = object.AddComponent<Item>();
        // The id "a" gives the text {"_id": "a"}. The id is not escaped, so it must hold no quotes
        // or backslashes.
        SetFields(item, std::string(R"({"_id": ")") + id + "\"}");
        object.SetActive(true);
        return item;
    }
    /// Goods stacked up the magnet's line, bottom first.
    std::vector<Item*> Column(const char* id, int count, float from = -1.2f) {
        // A spacing of 0.22 leaves a gap of 0.02 between spheres 0.2 wide, so they do not start
        // out overlapping.
        std::vector<Item*> goods;
        for (int i = 0; i < count; ++i)
            goods.push_back(&Good(id, {0, from + 0.22f * float(i), 0}));
        return goods;
    }

    /// The grab, and the magnet carried to MagnetPoint, as the drag input hands them on.
    void GrabAndHold(Item& item) {
        processor.Grab(*item.GetRigidbody(), MagnetPoint, item.GetTransform().Position());
        // The processor adds GrabberShiftX to x, so it is taken off first: with a shift of 0.7,
        // Move gets (-0.7, 3, 0) and the magnet hangs at (0, 3, 0).
        processor.Move(MagnetPoint - Vector3(MagnetDragProcessor::GrabberShiftX, 0, 0));
    }

    // Compares addresses, not ids, so two goods of one kind are told apart.
    bool IsHeld(const Item& item) const {
        for (const Ref<Item>& held : processor.Grabber()->AffectedItems())
            if (held.Get() == &item)
                return true;
        return false;
    }

    DataContent content;
    FakeItemsGameData data;
    // Declared last, so it is destroyed before content and data; the destructor has already
    // stopped it by then.
    MagnetDragProcessor processor;
};

TEST_F(MagnetTest, TheGrabberHangsAnIdleReachBelowTheDragPoint) {
    Magnet& magnet = *processor.Grabber();
    EXPECT_EQ(magnet.Owner().Name(), "ItemsGrabber");
    const CapsuleCollider& reach = *magnet.GetComponent<CapsuleCollider>();
    EXPECT_TRUE(reach.IsTrigger());
    EXPECT_FALSE(reach.Enabled());
    EXPECT_FLOAT_EQ(reach.Radius(), 0.3f);
    EXPECT_FLOAT_EQ(reach.Height(), 5);
    // A centre 2 below the magnet and a height of 5 make the reach run from 4.5 below the magnet
    // to 0.5 above it.
    EXPECT_EQ(reach.Center(), Vector3(0, -2, 0));
    EXPECT_FALSE(magnet.IsOn());
    processor.Move({1, 9, 2});
    EXPECT_EQ(magnet.GetTransform().Position(), Vector3(1.7f, 9, 2));
}

TEST_F(MagnetTest, PullsOnlyFreeFallingGoodsOfTheGrabbedKind) {
    Item& grabbed = Good(AppleId, {0, -1.2f, 0});
    Item& apple = Good(AppleId, {0, 0, 0});
    // The pear, the collected good and the resting one all lie on the magnet's line, so distance
    // cannot be why they are refused. Only the far good, at x = 2 against a reach of radius 0.3,
    // tests that.
    Item& pear = Good(PearId, {0, 0.5f, 0});
    Item& collected = Good(AppleId, {0, 1, 0});
    collected.SetIsCollected(true);
    Item& resting = Good(AppleId, {0, 1.5f, 0});
    resting.GetRigidbody()->SetUseGravity(false);
    resting.GetRigidbody()->SetKinematic(true);
    Item& far = Good(AppleId, {2, 0, 0});

    GrabAndHold(grabbed);
    StepSeconds(1);
    EXPECT_TRUE(IsHeld(grabbed));
    EXPECT_TRUE(IsHeld(apple));
    EXPECT_EQ(apple.Layer(), HeldLayer);
    EXPECT_FALSE(apple.GetRigidbody()->UseGravity());
    EXPECT_NEAR(Distance(apple.GetTransform().Position(), MagnetPoint), 0, 0.05f) << "pulled up to the magnet";
    for (Item* other : {&pear, &collected, &resting, &far})
        EXPECT_FALSE(IsHeld(*other));
    EXPECT_LT(pear.GetTransform().Position().y, -1) << "left to fall";
    EXPECT_EQ(data.grabs, 0) << "goods that join at once make no sound";
}

TEST_F(MagnetTest, AGoodThatJoinsLaterPlaysTheGrabFeedback) {
    Item& grabbed = Good(AppleId, {0, -1.2f, 0});
    Item& late = Good(AppleId, {3, 0, 0});
    GrabAndHold(grabbed);
    StepSeconds(0.2);
    // Brought into reach once the hold has lasted 0.2 s. A count of exactly one shows that the
    // grabbed good itself played nothing.
    late.GetTransform().SetPosition({0, 0, 0});
    StepSeconds(0.1);
    EXPECT_TRUE(IsHeld(late));
    EXPECT_EQ(data.grabs, 1);
}

TEST_F(MagnetTest, HoldsAtMostOneMoreThanTheGrabLimitAndShrinksTheBunch) {
    std::vector<Item*> apples = Column(AppleId, 14);
    GrabAndHold(*apples[0]);
    StepSeconds(0.5);
    // All fourteen start within reach, the last at -1.2 + 13 * 0.22 = 1.66, so it is the limit
    // that keeps three out.
    ASSERT_EQ(processor.Grabber()->AffectedItems().size(), 11u);
    for (const Ref<Item>& held : processor.Grabber()->AffectedItems())
        EXPECT_NEAR(held->GetTransform().LocalScale().x, 0.96f, 1e-3f) << "eleven goods shrink a little";

    processor.Free();
    EXPECT_FALSE(processor.Grabber()->IsOn());
    EXPECT_TRUE(processor.Grabber()->AffectedItems().empty());
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(apples[size_t(i)]->GetRigidbody()->UseGravity());
        EXPECT_EQ(apples[size_t(i)]->Layer(), 0);
    }
    StepSeconds(0.3);
    // Free gives back gravity and layer at once but the size only over time: still growing after
    // 0.3 s, full after 0.7 s.
    float regrowing = apples[0]->GetTransform().LocalScale().x;
    EXPECT_GT(regrowing, 0.96f);
    EXPECT_LT(regrowing, 1);
    StepSeconds(0.4);
    for (Item* apple : apples)
        EXPECT_FLOAT_EQ(apple->GetTransform().LocalScale().x, 1);
    for (int i = 0; i < 11; ++i)
        EXPECT_LT(apples[size_t(i)]->GetTransform().Position().y, MagnetPoint.y - 1) << "released goods fall";
}

// The scale is a factor on the good's own size, not the size it ends with.
struct ShrinkCase {
    int held;
    float scale;
};

class MagnetShrinkTest : public MagnetTest, public testing::WithParamInterface<ShrinkCase> {};

TEST_P(MagnetShrinkTest, ShrinksFromTenHeldGoodsToSixTenthsAtTwenty) {
    // Under the default limit the bunch stops at eleven, so the larger cases need a higher one.
    FromJson(GameSettings::RequireInstance(), R"({"_maxSortingGrab": 40})");
    // Starting at -1.4, the 22nd good sits at -1.4 + 21 * 0.22 = 3.22, still below the reach's top
    // at 3.5.
    std::vector<Item*> apples = Column(AppleId, GetParam().held, -1.4f);
    // Starting at half size shows that the shrink multiplies the good's own scale: fifteen goods
    // end at 0.5 * 0.8 = 0.4.
    for (Item* apple : apples)
        apple->GetTransform().SetLocalScale(Vector3(0.5f));
    GrabAndHold(*apples[0]);
    StepSeconds(0.5);
    ASSERT_EQ(processor.Grabber()->AffectedItems().size(), size_t(GetParam().held));
    EXPECT_NEAR(apples.back()->GetTransform().LocalScale().x, 0.5f * GetParam().scale, 1e-3f);
}

// Each good past the tenth takes off 0.04, so fifteen give 1 - 5 * 0.04 = 0.8. The last case shows
// that the factor stays at 0.6 beyond twenty.
INSTANTIATE_TEST_SUITE_P(Counts, MagnetShrinkTest,
                         testing::Values(ShrinkCase{10, 1}, ShrinkCase{15, 0.8f}, ShrinkCase{20, 0.6f},
                                         ShrinkCase{22, 0.6f}));

TEST_F(MagnetTest, ANewGrabSwitchesTheKindAndKeepsWhatIsHeld) {
    Item& apple = Good(AppleId, {0, -1.2f, 0});
    Item& secondApple = Good(AppleId, {0, -0.8f, 0});
    GrabAndHold(apple);
    StepSeconds(0.2);
    ASSERT_TRUE(IsHeld(secondApple));

    Item& pear = Good(PearId, {0, -1.2f, 0.1f});
    // No Free comes between the two grabs, so the apples already held must survive the change of
    // kind.
    GrabAndHold(pear);
    Item& secondPear = Good(PearId, {0, 0, 0});
    Item& thirdApple = Good(AppleId, {0, 0.5f, 0});
    StepSeconds(0.2);
    for (Item* held : {&apple, &secondApple, &pear, &secondPear})
        EXPECT_TRUE(IsHeld(*held));
    EXPECT_FALSE(IsHeld(thirdApple));
}

TEST_F(MagnetTest, SwitchingTheProcessorAwayDropsTheGoodsAndRemovesTheGrabber) {
    Item& apple = Good(AppleId, {0, -1.2f, 0});
    GrabAndHold(apple);
    StepSeconds(0.2);
    // A Ref tests false once its magnet is gone, which a raw pointer could not show.
    Ref<Magnet> magnet = processor.Grabber();
    processor.Deinit();
    EXPECT_TRUE(apple.GetRigidbody()->UseGravity());
    Step();
    EXPECT_FALSE(magnet);
    // The fixture's destructor calls Deinit again, so the processor is started once more to pair
    // with it.
    processor.Init();
}

TEST_F(MagnetTest, AGoodABoxTakesWhileHeldIsLeftToTheBox) {
    Item& grabbed = Good(AppleId, {0, -1.2f, 0});
    Item& boxed = Good(AppleId, {0, 0, 0});
    GrabAndHold(grabbed);
    StepSeconds(0.5);
    ASSERT_TRUE(IsHeld(boxed));

    // A box takes it as it does: collected, on the collected goods' layer, at the box's size.
    boxed.SetIsCollected(true);
    // With its speed cleared, any later movement would have to come from the magnet's pull.
    boxed.GetRigidbody()->SetVelocity(Vector3(0));
    boxed.GetTransform().SetLocalScale(Vector3(0.5f));
    const Vector3 inBox = boxed.GetTransform().Position();
    StepSeconds(0.3);
    EXPECT_LT(Distance(boxed.GetTransform().Position(), inBox), 0.05f) << "no longer pulled";
    // Free must pass over the collected good: the grabbed one returns to layer 0 with gravity,
    // while the boxed one keeps its layer, its weightlessness and its new size.
    processor.Free();
    StepSeconds(1);

    EXPECT_EQ(boxed.Layer(), HeldLayer);
    EXPECT_FALSE(boxed.GetRigidbody()->UseGravity());
    EXPECT_FLOAT_EQ(boxed.GetTransform().LocalScale().x, 0.5f) << "not regrown";
    EXPECT_EQ(grabbed.Layer(), 0);
    EXPECT_TRUE(grabbed.GetRigidbody()->UseGravity());
}

} // namespace
