/*
 * Drags goods into a box with a simulated finger, or lets them fall in, and checks what the box
 * does with them. A good inside the trigger becomes the box's ProcessingItem, and letting it go
 * leads to a collect attempt: a wanted good is parented to the box, a wrong one is thrown out a
 * frame later. Some tests call TryCollect themselves to read its result. The wrongItems counter in
 * the shared test data tells how many throws really happened.
 */
#include "Data/Orders/CustomersOrder.h"
#include "Items/Boxes/BoxTable.h"
#include "Items/InputModules/DragWithinRoomModule.h"

namespace {

class BoxCollectTest : public BoxTable {
protected:
    // Measures from the box's own place: less than 0.6 to either side in x and z and less than 0.8
    // above. An offset of (0.5, 0.2, -0.3) counts as inside, while one of 0.7 in z does not. There
    // is no lower limit on the height.
    bool InsideBox(const Item& good) const {
        const Vector3 offset = good.GetTransform().Position() - boxPlace;
        return std::abs(offset.x) < 0.6f && std::abs(offset.z) < 0.6f && offset.y < 0.8f;
    }
};

TEST_F(BoxCollectTest, AWantedGoodDroppedIntoTheBoxIsCollectedAndCompletesTheOrder) {
    Item& apple = Good("Apple");
    const std::vector<CatalogueGood> wanted{CatalogueGood(&Template("Apple"))};
    box->InitWith(CustomersOrder(CustomersOrder::TargetSetting::BaseBoxes, OrdersCategory::Sorting, wanted,
                                 CustomersOrder::SortMode::OneItemOneBox, std::nullopt));
    std::vector<std::string> heard;
    apple.Collected.Add(&apple, [&](Item&) { heard.push_back("good collected"); });
    box->TargetCompleted.Add(box.Get(), [&] { heard.push_back("box completed"); });
    box->ItemCollected.Add(box.Get(), [&](Item& item) { heard.push_back("box collected " + item.Name()); });
    StepSeconds(0.3);

    DragFinger(apple.GetTransform().Position(), OverBox());
    // The order matters to listeners: the good reports first, then the box's completion, and the
    // box's ItemCollected last. A completion handler therefore runs before ItemCollected has been
    // raised.
    EXPECT_EQ(heard, (std::vector<std::string>{"good collected", "box completed", "box collected Apple"}));
    EXPECT_TRUE(apple.IsCollected());
    EXPECT_EQ(apple.GetTransform().Parent(), &box->GetTransform());
    EXPECT_EQ(apple.Owner().Layer(), BaseBox::CollectedItemsLayer);
    EXPECT_FALSE(apple.Owner().GetComponent<DragWithinRoomModule>()->Enabled());
    EXPECT_FALSE(box->Enabled()) << "a complete box switches itself off";
    EXPECT_EQ(box->ItemsLeft(), 0);
    EXPECT_EQ(box->ItemsCollected(), 1);
    ASSERT_EQ(box->CollectedItems().size(), 1u);
    EXPECT_EQ(box->CollectedItems()[0].Get(), &apple);

    StepSeconds(1.5);
    EXPECT_TRUE(InsideBox(apple)) << "pulled in and fallen to the box's floor";
    EXPECT_EQ(data.wrongItems, 0);
    // The apple has been lying in the box for 1.5 s by now; staying in the trigger must not
    // collect it again or raise further events.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(BoxCollectTest, AWrongGoodIsThrownOutOneFrameLaterWithOneFeedback) {
    Item& pear = Good("Pear");
    box->InitWith(Targets({"Apple"}));
    StepSeconds(0.3);

    DragFinger(pear.GetTransform().Position(), OverBox());
    EXPECT_EQ(box->ProcessingItem.Get(), &pear);
    // A second attempt while the throw is pending gets the same answer but must not queue another
    // throw, or the count after the step would be 2.
    EXPECT_EQ(box->TryCollect(true), BaseBox::CollectingAttemptResult::NotCollected) << "dropped again at once";
    EXPECT_EQ(data.wrongItems, 0) << "the throw waits a frame";
    Step();
    // The direction (0, 1, 1) is normalised to about (0, 0.707, 0.707) before scaling, so
    // ThrowForce is the full speed of the throw. It is compared right after the step that throws,
    // before the flight can change it.
    const Vector3 expected = Normalized(Vector3(0, 1, 1)) * BaseBox::ThrowForce;
    EXPECT_LT(Distance(pear.GetRigidbody()->Velocity(), expected), 1e-3f);
    EXPECT_EQ(data.wrongItems, 1);

    StepSeconds(0.2);
    // The answer is still NotCollected, but an attempt 0.2 s after the throw starts no new one;
    // the counter stays at 1 through the long wait that follows.
    EXPECT_EQ(box->TryCollect(true), BaseBox::CollectingAttemptResult::NotCollected);
    StepSeconds(1.5);
    EXPECT_EQ(data.wrongItems, 1) << "within the guard a second drop throws nothing";
    EXPECT_FALSE(pear.IsCollected());
    EXPECT_GT(pear.GetTransform().Position().z, boxPlace.z + 0.7f) << "out over the wall";
    EXPECT_EQ(box->ItemsLeft(), 1);
    EXPECT_TRUE(box->Enabled());
}

TEST_F(BoxCollectTest, AGoodCarriedOutOfTheBoxBeforeItsReleaseIsNotCollectedUntilItComesBack) {
    Item& apple = Good("Apple");
    box->InitWith(Targets({"Apple"}));
    int collected = 0;
    box->ItemCollected.Add(box.Get(), [&](Item&) { ++collected; });
    StepSeconds(0.3);

    const Vector3 start = apple.GetTransform().Position();
    // The last argument keeps the finger pressed at the end of the path, and the returned id is
    // used to move and release it later.
    int id = DragFinger(start, OverBox(), 15, false);
    EXPECT_EQ(box->ProcessingItem.Get(), &apple);
    for (int i = 1; i <= 15; ++i) {
        finger.Move(id, ScreenOf(glm::mix(OverBox(), start, float(i) / 15.0f)));
        Step();
    }
    EXPECT_FALSE(box->ProcessingItem) << "leaving the trigger forgets the good";
    Step(10);
    finger.Release(id);
    StepSeconds(0.5);
    EXPECT_FALSE(apple.IsCollected());
    EXPECT_EQ(data.wrongItems, 0) << "nothing is thrown from outside the box";
    // AlreadyCollected is also the answer when the box has no good in hand; nothing has been
    // collected at this point.
    EXPECT_EQ(box->TryCollect(true), BaseBox::CollectingAttemptResult::AlreadyCollected);

    DragFinger(apple.GetTransform().Position(), OverBox());
    EXPECT_TRUE(apple.IsCollected()) << "brought back and let go inside";
    EXPECT_EQ(collected, 1);
}

TEST_F(BoxCollectTest, AGoodHeldOverTheBoxIsCaughtWhenLetGoEvenIfTheBoxForgotItMeanwhile) {
    box->InitWith(Targets({"Apple"}));
    Item& apple = Good("Apple");
    StepSeconds(0.3);
    const int id = DragFinger(apple.GetTransform().Position(), OverBox(), 20, false);
    ASSERT_TRUE(apple.IsDragging());
    // As when a part of another good leaves the trigger while the apple is held inside.
    box->ProcessingItem = nullptr;
    // The apple stays inside the trigger for a few more steps without being carried out and in
    // again, so the release has to work without a fresh entry.
    Step(3);

    finger.Release(id);
    StepSeconds(0.5);
    EXPECT_TRUE(apple.IsCollected());
    EXPECT_EQ(data.wrongItems, 0);
}

TEST_F(BoxCollectTest, TheGoodLetGoIsDealtWithEvenWhenAnotherFellInWhileItWasHeld) {
    box->InitWith(Targets({"Apple"}));
    Item& apple = Good("Apple");
    StepSeconds(0.3);
    const int id = DragFinger(apple.GetTransform().Position(), OverBox(), 20, false);
    // The pear appears above the box while the apple is still held there, and half a second lets
    // it fall in. The last good to arrive is then not the one let go, so the box has to go by
    // which good was released.
    Item& pear = Good("Pear", boxPlace + Vector3(0, 0.9f, 0.2f));
    StepSeconds(0.5);

    finger.Release(id);
    StepSeconds(0.5);
    EXPECT_TRUE(apple.IsCollected());
    EXPECT_FALSE(pear.IsCollected());
    EXPECT_EQ(data.wrongItems, 0) << "the pear was not let go, so it is not thrown";
}

TEST_F(BoxCollectTest, ADesignerFilledBoxCatchesWantedGoodsThatFallInAndThrowsTheOthersOut) {
    TargetBox& filled = *Spawn("SampleBox", {0, 0, 2}).TryGetModule<TargetBox>();
    // InitWith is not called for this box: its two apples come with the spawned object and are
    // there after one step.
    Step();
    EXPECT_EQ(filled.ItemsLeft(), 2);
    ASSERT_TRUE(filled.CollectibleIds);
    EXPECT_EQ(*filled.CollectibleIds, (std::vector<Guid>(2, Template("Apple").Id())));

    // No finger is involved: the apple falls from a height of 2.5 and is caught on its way in. It
    // uses up one of the two wanted units, so the box stays open for the pear below.
    Item& apple = Spawn("Apple", {0, 2.5f, 2});
    StepSeconds(1);
    EXPECT_TRUE(apple.IsCollected());
    EXPECT_EQ(filled.ItemsLeft(), 1);

    Item& pear = Spawn("Pear", {0, 2.5f, 2.2f});
    StepSeconds(1.5);
    EXPECT_FALSE(pear.IsCollected());
    EXPECT_EQ(data.wrongItems, 1);
    EXPECT_GT(pear.GetTransform().Position().z, 2.7f) << "thrown out";
    EXPECT_EQ(filled.ItemsLeft(), 1);
}

TEST_F(BoxCollectTest, AWantedGoodLyingInTheBoxBeforeItCatchesIsCaughtOnceItDoes) {
    TargetBox& filled = *Spawn("SampleBox", {0, 0, 2}).TryGetModule<TargetBox>();
    filled.SetAutoCatchItems(false);
    Item& apple = Spawn("Apple", {0, 2.5f, 2});
    StepSeconds(1);
    ASSERT_FALSE(apple.IsCollected()) << "the box is not catching yet";

    // The apple has already been lying inside for some time, so switching the catching on must
    // also deal with goods that will not enter the trigger again.
    filled.SetAutoCatchItems(true);
    StepSeconds(0.5);
    EXPECT_TRUE(apple.IsCollected());
    EXPECT_EQ(filled.ItemsLeft(), 1);
}

TEST_F(BoxCollectTest, ALevelTornDownByTheCompletionHandlerLeavesNothingRunningOnTheBox) {
    struct Case {
        const char* what;
        bool immediate;
    };
    for (const Case& c : {Case{"the box at once", true}, Case{"the whole level at the end of the frame", false}}) {
        SceneObject& level = SceneObject::Create("Level");
        TargetBox& doomed = *Spawn("GoodsBox", boxPlace).TryGetModule<TargetBox>();
        doomed.GetTransform().SetParent(&level.GetTransform());
        // The fixture's box stands at the same place; it is turned off so that the doomed box
        // alone handles the apple.
        box->Owner().SetActive(false);
        Item& apple = Good("Apple");
        apple.GetTransform().SetParent(&level.GetTransform());
        doomed.InitWith(Targets({"Apple"}));
        int collected = 0;
        // Both listeners are registered under the level and not under the box, so in the first
        // case their owner is still alive when the box is destroyed.
        doomed.ItemCollected.Add(&level, [&](Item&) { ++collected; });
        doomed.TargetCompleted.Add(&level, [&, immediate = c.immediate] {
            if (immediate)
                World::Current().DestroyImmediate(doomed.Owner());
            else
                Destroy(level);
        });
        StepSeconds(0.3);

        // The reference turns false once its box is destroyed, so it can be tested afterwards,
        // unlike the plain reference above.
        Ref<TargetBox> watched(&doomed);
        DragFinger(apple.GetTransform().Position(), OverBox());
        StepSeconds(1);
        EXPECT_FALSE(watched) << c.what;
        // TargetCompleted comes before ItemCollected. A box destroyed inside the handler never
        // gets to raise the second event, giving 0, while one that lives until the end of the
        // frame still does, giving 1.
        EXPECT_EQ(collected, c.immediate ? 0 : 1) << c.what;
        EXPECT_EQ(data.wrongItems, 0) << c.what;
        // In the immediate case the handler destroyed the box alone, so the level is still there
        // to be cleared away; in the other case the handler has already destroyed it.
        if (c.immediate)
            Destroy(level);
        Step();
    }
}

} // namespace
