/*
 * Checks how a box keeps account of what it wants and what it holds, mostly by handing goods over
 * in code instead of dragging them. InitWith fills CollectibleIds, each collected good removes one
 * matching id, and removing the last one raises TargetCompleted and switches the box off.
 * CollectibleIds is optional: no value means the box was never given targets, an empty list that
 * it wants nothing more. Later tests cover undoing a collect, throws, rescaling and the lid.
 */
#include "Data/Orders/CustomersOrder.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Framework/DesignerReference.h"
#include "Items/Actions/FlyFromToAction.h"
#include "Items/Boxes/BoxTable.h"
#include "Items/Boxes/NoInitTargetBox.h"

#include <fmt/format.h>
#include <stdexcept>

namespace {

class BoxTargetsTest : public BoxTable {
protected:
    // The goods are optional so that a test can build both an ordinary part and one that names no
    // goods at all, which the box has to refuse.
    CustomersOrder Part(std::optional<std::vector<CatalogueGood>> goods) {
        return CustomersOrder(CustomersOrder::TargetSetting::BaseBoxes, OrdersCategory::Sorting, std::move(goods),
                              CustomersOrder::SortMode::OneItemOneBox, std::nullopt);
    }
};

TEST_F(BoxTargetsTest, EachCollectTakesOneUnitOfItsGuidAndTheLastOneCompletesTheBox) {
    box->InitWith(Targets({"Apple", "Apple", "Pear"}));
    const Guid apple = Template("Apple").Id();
    const Guid pear = Template("Pear").Id();
    EXPECT_EQ(box->ItemsLeft(), 3);
    int completed = 0;
    box->TargetCompleted.Add(box.Get(), [&] { ++completed; });

    // Inside this test the struct hides the fixture's Step function, so time cannot be stepped
    // with a plain Step() call below it.
    struct Step {
        const char* good;
        std::vector<Guid> left;
    };
    // From {Apple, Apple, Pear} the first collect removes one apple id and not both, leaving
    // {Apple, Pear}; then {Pear} and finally nothing. ItemsCollected is checked as 3 minus what is
    // left, giving 1, 2 and 3.
    const Step steps[] = {{"Apple", {apple, pear}}, {"Apple", {pear}}, {"Pear", {}}};
    for (const Step& step : steps) {
        Item& good = Spawn(step.good);
        box->SimulateCollectionOf(good);
        EXPECT_EQ(*box->CollectibleIds, step.left) << step.good;
        EXPECT_EQ(box->ItemsCollected(), 3 - int(step.left.size())) << step.good;
        EXPECT_EQ(good.GetTransform().Parent(), &box->GetTransform());
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(box->Enabled());
    EXPECT_EQ(box->CollectedItems().size(), 3u);
}

TEST_F(BoxTargetsTest, AnOrderPartGivesItsGoodsAndAPartWithoutGoodsIsRefused) {
    box->InitWith(
        Part(std::vector<CatalogueGood>{CatalogueGood(&Template("Pear")), CatalogueGood(&Template("Apple"))}));
    // The ids keep the order in which the part lists its goods.
    EXPECT_EQ(*box->CollectibleIds, (std::vector<Guid>{Template("Pear").Id(), Template("Apple").Id()}));
    EXPECT_EQ(box->ItemsTarget(), 2);

    EXPECT_THROW(box->InitWith(Part(std::nullopt)), std::invalid_argument);
    EXPECT_EQ(box->ItemsTarget(), 2) << "a refused part changes nothing";

    // This component joins a spawned box that already has its ordinary TargetBox. It accepts the
    // same kind of part without an error but takes no targets from it, so its list stays unset.
    NoInitTargetBox& manual = Spawn("GoodsBox").Owner().AddComponent<NoInitTargetBox>();
    manual.InitWith(Part(std::vector<CatalogueGood>{CatalogueGood(&Template("Pear"))}));
    EXPECT_FALSE(manual.CollectibleIds) << "the level sets its targets itself";
    EXPECT_EQ(manual.ItemsLeft(), 0);
}

TEST_F(BoxTargetsTest, NewTargetsForAStageKeepTheGoodsCollectedSoFar) {
    EXPECT_THROW(box->UpdateWithNewItems(Targets({"Pear"})), std::logic_error) << "never given targets";

    box->InitWith(Targets({"Apple"}));
    Item& apple = Spawn("Apple");
    box->SimulateCollectionOf(apple);
    // The box is complete and off at this point. ItemsTarget becomes 2, the size of the new list,
    // and does not include the apple collected before.
    box->UpdateWithNewItems(Targets({"Pear", "Pear"}));
    EXPECT_EQ(*box->CollectibleIds, (std::vector<Guid>(2, Template("Pear").Id())));
    EXPECT_EQ(box->ItemsTarget(), 2);
    ASSERT_EQ(box->CollectedItems().size(), 1u);
    EXPECT_EQ(box->CollectedItems()[0].Get(), &apple);
    EXPECT_FALSE(box->Enabled()) << "new targets do not switch a complete box back on";

    box->UpdateWithNewItems(std::nullopt);
    ASSERT_TRUE(box->CollectibleIds) << "wanting nothing is not the same as never having been given targets";
    EXPECT_TRUE(box->CollectibleIds->empty());
    EXPECT_TRUE(box->TargetItems().empty());
}

TEST_F(BoxTargetsTest, UndoingACollectTakesOutThatVeryGoodEvenBesideOneWithTheSameGuid) {
    box->InitWith(Targets({"Apple", "Apple", "Pear"}));
    Item& first = Spawn("Apple", {0, 1, -2});
    Item& second = Spawn("Apple", {0.2f, 1, -2});
    box->SimulateCollectionOf(first);
    box->SimulateCollectionOf(second);
    const Vector3 where = second.GetTransform().Position();

    box->RemoveCollectedItem(second);
    ASSERT_EQ(box->CollectedItems().size(), 1u);
    // Both apples share one id, so the goods themselves are compared: removal must go by the
    // object, or the first apple could be taken out instead.
    EXPECT_EQ(box->CollectedItems()[0].Get(), &first);
    // After the two collects {Pear} was left; the undone apple's id is added at the end, not put
    // back where it stood.
    EXPECT_EQ(*box->CollectibleIds, (std::vector<Guid>{Template("Pear").Id(), Template("Apple").Id()}));
    EXPECT_FALSE(second.IsCollected());
    EXPECT_TRUE(first.IsCollected());
    EXPECT_EQ(second.GetTransform().Parent(), nullptr);
    // Leaving the box's hierarchy keeps the world position, so an undone good does not jump.
    EXPECT_LT(Distance(second.GetTransform().Position(), where), 1e-5f);
}

TEST_F(BoxTargetsTest, ACollectWithoutGoodsInTheTriggerPullsNothingAndAWrongGoodNeedsOneThere) {
    box->InitWith(Targets({"Apple"}));
    Item& apple = Spawn("Apple", {0, 3, 0});
    // With gravity off and the apple well away from the box, any velocity it had could come from
    // nothing but the box's pull.
    apple.GetRigidbody()->SetUseGravity(false);
    box->SimulateCollectionOf(apple);
    EXPECT_EQ(apple.GetRigidbody()->Velocity(), Vector3(0));
    EXPECT_EQ(box->GetSuckingVector(), Vector3(0));
    box->ThrowItemOut();
    EXPECT_EQ(box->TryCollect(true), BaseBox::CollectingAttemptResult::AlreadyCollected);
    // A throw would come a frame after the call, so time has to pass before the counter can show
    // that none was made.
    StepSeconds(0.1);
    EXPECT_EQ(data.wrongItems, 0);
}

TEST_F(BoxTargetsTest, ABoxWithoutTargetsStillTakesAGoodPouredIntoIt) {
    Item& apple = Spawn("Apple");
    int completed = 0;
    box->TargetCompleted.Add(box.Get(), [&] { ++completed; });
    box->SimulateCollectionOf(apple);
    EXPECT_TRUE(apple.IsCollected());
    EXPECT_FALSE(box->CollectibleIds) << "still never given targets";
    EXPECT_EQ(completed, 0);
    // Undoing must not create a target list holding the apple's id, since that would turn a box
    // without targets into one that wants an apple.
    box->RemoveCollectedItem(apple);
    EXPECT_FALSE(box->CollectibleIds);
    EXPECT_TRUE(box->CollectedItems().empty());
}

TEST_F(BoxTargetsTest, AWrongGoodWhoseBoxIsGoneBeforeTheThrowIsLeftAloneAndCanBeThrownAgain) {
    box->InitWith(Targets({"Apple"}));
    Item& pear = Spawn("Pear", {0, 1, -2});
    box->ProcessingItem = &pear;
    box->TryCollect(true);
    // The throw is already scheduled but has not run yet; the box goes before the next frame could
    // carry it out.
    World::Current().DestroyImmediate(box->Owner());
    Step(2);
    EXPECT_EQ(data.wrongItems, 0);
    // An empty handle means that no throw is on record for the pear any more. A stale one would
    // make it look as if it were still about to be thrown.
    EXPECT_EQ(pear.ThrowOperation, RoutineHandle());
}

TEST_F(BoxTargetsTest, CollectedGoodsAreRescaledByTheBoxFactorUnlessThatGivesUnitScale) {
    struct Case {
        float factor;
        float scale;
        float expected;
    };
    // Scale 1 times 0.5 gives 0.5 and is applied. Scale 2 times 0.5 gives exactly 1, so the good
    // keeps its 2. Factors of 0 and -1 leave the scale as it is.
    const Case cases[] = {{0.5f, 1, 0.5f}, {0.5f, 2, 2}, {0, 1, 1}, {-1, 1, 1}};
    for (const Case& c : cases) {
        TargetBox& scaling = *Spawn("GoodsBox", {0, 0, 4}).TryGetModule<TargetBox>();
        SetFields(scaling, fmt::format(R"({{"_scaleCollectiblesTo": {}}})", c.factor));
        scaling.InitWith(Targets({"Apple"}));
        Item& apple = Spawn("Apple", {0, 1, 4});
        apple.GetTransform().SetLocalScale(Vector3(c.scale));
        scaling.ProcessingItem = &apple;
        EXPECT_EQ(scaling.TryCollect(false), BaseBox::CollectingAttemptResult::Collected);
        StepSeconds(0.2);
        // Of the cases above, the first alone changes the scale, so there is a shrink to catch
        // half-way; 0.25 s later it has ended.
        if (c.expected != c.scale) {
            EXPECT_GT(apple.GetTransform().LocalScale().x, c.expected) << "still shrinking";
        }
        StepSeconds(0.25);
        EXPECT_NEAR(apple.GetTransform().LocalScale().x, c.expected, 1e-4f) << c.factor << " of " << c.scale;
        // The next case spawns its box at the same spot, so this one is removed first and the step
        // lets the removal take effect.
        Destroy(scaling.Owner());
        Step();
    }
}

TEST_F(BoxTargetsTest, AZeroThrowPointStopsAWrongGoodWithTheFeedback) {
    // A zero vector gives the throw no direction. The good is then expected to stop dead, and the
    // attempt still counts as a wrong item.
    SetFields(*box, R"({"_throwItemsVector": [0, 0, 0]})");
    box->InitWith(Targets({"Apple"}));
    Item& pear = Spawn("Pear", {0, 3, -2});
    pear.GetRigidbody()->SetUseGravity(false);
    // The pear starts out moving, so a velocity of zero afterwards shows that the box stopped it;
    // with gravity off nothing else changes its speed.
    pear.GetRigidbody()->SetVelocity({1, 0, 0});
    box->ProcessingItem = &pear;
    EXPECT_EQ(box->TryCollect(true), BaseBox::CollectingAttemptResult::NotCollected);
    Step(2);
    EXPECT_EQ(pear.GetRigidbody()->Velocity(), Vector3(0));
    EXPECT_EQ(data.wrongItems, 1);
}

TEST_F(BoxTargetsTest, AClosedLidHidesTheCollectedGoodsAndTheLidCanBePutInPlaceAtOnce) {
    box->InitWith(Targets({"Apple"}));
    Step();
    Item& apple = Spawn("Apple");
    box->SimulateCollectionOf(apple);
    FlyFromToAction& lid = *box->Owner().Find("Lid")->GetComponent<FlyFromToAction>();
    // The open position is noted before the lid first moves, since it is what InstantOpen has to
    // restore.
    const Vector3 open = lid.GetTransform().LocalPosition();

    lid.DoThing();
    // This ends 0.1 s into the bounce that follows the flight. The goods are hidden once that
    // bounce is over too, as they could still be seen while the lid swings.
    StepSeconds(FlyFromToAction::FlightTime + 0.1);
    const Component& drawer = *apple.MeshRenderer();
    EXPECT_TRUE(drawer.Enabled()) << "still bouncing shut";
    StepSeconds(FlyFromToAction::BounceTime);
    EXPECT_FALSE(drawer.Enabled());

    // None of the instant calls is followed by a step: each has to put the lid in place before it
    // returns, with no animation.
    box->InstantOpen();
    EXPECT_LT(Distance(lid.GetTransform().LocalPosition(), open), 1e-5f);
    box->InstantClose();
    EXPECT_LT(Distance(lid.GetTransform().LocalPosition(), lid.EndLocalPosition()), 1e-5f);
    // The second argument replaces the closing rotation, in Euler degrees, so the lid ends at a
    // heading of 90.
    box->InstantClose({0, 1, 0}, {0, 90, 0});
    EXPECT_LT(Distance(lid.GetTransform().LocalEulerAngles(), Vector3(0, 90, 0)), 1e-3f);
    box->SetLidLayer(9);
    EXPECT_EQ(lid.Owner().Layer(), 9);
    // The layer is set on the lid alone; the box's own object keeps its layer.
    EXPECT_EQ(box->Owner().Layer(), 0);
}

} // namespace
