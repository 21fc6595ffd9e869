/*
 * Covers what boxes do around the collecting itself: throwing in tap mode, bouncing, sliding in,
 * being arranged on a tray and being filled with copies of candies. Private settings are written
 * as JSON through SetFields, where a number in a reference field is an index into the list of
 * objects passed along. Animations are checked by stepping to points computed from the boxes' own
 * time constants and then reading positions and scales.
 */
#include "Engine/Tween/Tweens.h"
#include "Framework/DesignerReference.h"
#include "Items/Boxes/BoxTable.h"
#include "Items/Boxes/CandiesTargetBox.h"
#include "Items/Boxes/OrderTray.h"

#include <fmt/format.h>

namespace {

class BoxKindsTest : public BoxTable {
protected:
    // Bounces scale this child and not the box's root, so tests read its scale to see one. The box
    // must have a child named Graphics, because the lookup is dereferenced unchecked.
    Transform& Graphics(TargetBox& of) { return of.Owner().Find("Graphics")->GetTransform(); }

    /// A wrong good released over the box by code, as a finger's release does.
    Item& DropWrongGood() {
        box->InitWith(Targets({"Apple"}));
        Item& pear = Spawn("Pear", {0, 1, -2});
        // A kinematic pear hangs where it was spawned, like a good still held, so any motion or
        // loss of that state comes from the box.
        pear.SetIsKinematic(true);
        box->ProcessingItem = &pear;
        EXPECT_EQ(box->TryCollect(true), BaseBox::CollectingAttemptResult::NotCollected);
        // The throw is made a frame after the attempt, so without this step callers would look at
        // the pear before anything could have happened to it.
        Step();
        return pear;
    }
};

TEST_F(BoxKindsTest, InTapModeAWrongGoodStaysPutUnlessTheBoxForcesTheThrow) {
    // The input type lives in the shared game settings, so it is changed before the first drop
    // makes the box decide whether to throw.
    UseTapInput();
    Item& left = DropWrongGood();
    EXPECT_TRUE(left.IsKinematic());
    EXPECT_EQ(left.GetRigidbody()->Velocity(), Vector3(0));
    EXPECT_EQ(data.wrongItems, 0);
    EXPECT_EQ(Graphics(*box).LocalScale(), Vector3(1)) << "no bounce either";

    SetFields(*box, R"({"_forceThrowOut": true})");
    Item& thrown = DropWrongGood();
    EXPECT_FALSE(thrown.IsKinematic()) << "a tapped good is let go before it is thrown";
    EXPECT_LT(Distance(thrown.GetRigidbody()->Velocity(), Normalized(Vector3(0, 1, 1)) * BaseBox::ThrowForce), 1e-3f);
    EXPECT_EQ(data.wrongItems, 1);
    EXPECT_LT(Graphics(*box).LocalScale().x, 1) << "the box flinches";
}

TEST_F(BoxKindsTest, ACollectInOneBoxCutsShortABounceRunningOnAnother) {
    TargetBox& other = *Spawn("GoodsBox", {0, 0, 4}).TryGetModule<TargetBox>();
    other.BounceOut(0);
    // A quarter of the bounce time leaves the other box visibly swollen, with most of its bounce
    // still to run.
    StepSeconds(BounceableBox::BounceTime / 4);
    const Vector3 swollen = Graphics(other).LocalScale();
    EXPECT_GT(swollen.x, 1);

    // Two apples are wanted so that collecting one does not complete the box, which would switch
    // it off during the bounce under test.
    box->InitWith(Targets({"Apple", "Apple"}));
    box->SimulateCollectionOf(Spawn("Apple"));
    StepSeconds(BounceableBox::CollectBounceDelay + BounceableBox::BounceTime / 4);
    // The scale equals exactly the one measured before the collect, so the other bounce did not
    // advance at all afterwards, not even during the delay before this box's own bounce.
    EXPECT_EQ(Graphics(other).LocalScale(), swollen) << "stopped where it was, not completed";
    EXPECT_GT(Graphics(*box).LocalScale().x, 1) << "the collecting box bounces after its delay";
    StepSeconds(BounceableBox::BounceTime);
    EXPECT_EQ(Graphics(*box).LocalScale(), Vector3(1));
}

TEST_F(BoxKindsTest, ATargetBoxSlidesInFromBehindAfterItsDelayAndBouncesAtTheEnd) {
    // Playing without preparing returns 0 and moves nothing, so callers that wait for the returned
    // time go on at once.
    EXPECT_EQ(box->PlayAnimateIn(), 0) << "nothing prepared";
    EXPECT_EQ(box->GetTransform().LocalPosition(), boxPlace);

    // Preparing moves the box back immediately, but its 0.3 s delay starts to count when the slide
    // is played; a whole second passes below without any movement.
    box->PrepareForAnimateIn(0.3f);
    EXPECT_EQ(box->GetTransform().LocalPosition(), boxPlace - Vector3(0, 0, TargetBox::AnimateInDistance));
    StepSeconds(1);
    EXPECT_EQ(box->GetTransform().LocalPosition(), boxPlace - Vector3(0, 0, TargetBox::AnimateInDistance))
        << "the slide waits to be played";

    EXPECT_FLOAT_EQ(box->PlayAnimateIn(), 0.75f);
    EXPECT_EQ(box->PlayAnimateIn(), 0) << "played once";
    // Half-way through the slide the box has moved but its graphics are unscaled. The second half
    // plus 0.05 s then goes just past the arrival, far enough for the bounce to show.
    StepSeconds(0.3 + TargetBox::AnimateInTime / 2);
    EXPECT_GT(box->GetTransform().LocalPosition().z, boxPlace.z - TargetBox::AnimateInDistance);
    EXPECT_EQ(Graphics(*box).LocalScale(), Vector3(1));
    StepSeconds(TargetBox::AnimateInTime / 2 + 0.05);
    EXPECT_LT(Distance(box->GetTransform().LocalPosition(), boxPlace), 1e-5f);
    EXPECT_GT(Graphics(*box).LocalScale().x, 1) << "bouncing on arrival";
}

TEST_F(BoxKindsTest, TheTrayPutsTwoBoxesOnItsPairPlacesAndOthersOnItsGeneralPlacesDestroyingTheRest) {
    struct Case {
        int boxes;
        const char* pairPlaces;
        std::vector<int> places; ///< -1 for a box destroyed
    };
    // Places 0 and 1 are the pair places, 2 and 3 the general ones. One box goes to 2, two go to 0
    // and 1, and of three the last finds no place and is destroyed. With a single pair place
    // listed, two boxes use the general places instead.
    const Case cases[] = {{1, "[0, 1]", {2}}, {2, "[0, 1]", {0, 1}}, {3, "[0, 1]", {2, 3, -1}}, {2, "[0]", {2, 3}}};
    for (const Case& c : cases) {
        SceneObject& tray = SceneObject::Create("Tray");
        tray.GetTransform().SetPosition({5, 0, 0});
        std::vector<Object*> places;
        for (int i = 0; i < 4; ++i) {
            SceneObject& place = SceneObject::Create("Place", &tray.GetTransform());
            place.GetTransform().SetLocalPosition({0, 0, float(i)});
            places.push_back(&place.GetTransform());
        }
        OrderTray& order = tray.AddComponent<OrderTray>();
        // Doubled braces are how fmt writes a literal brace; the single pair takes the case's list
        // of pair places.
        SetFields(order, fmt::format(R"({{"_twoOrdersPlacements": {}, "_maxOrdersPlacements": [2, 3]}})", c.pairPlaces),
                  places);
        std::vector<Ref<TargetBox>> boxes;
        for (int i = 0; i < c.boxes; ++i) {
            TargetBox& made = *Spawn("GoodsBox", {0, 3, float(i)}).TryGetModule<TargetBox>();
            // The boxes start at double size so that the check for unit scale proves the tray
            // resets it.
            made.GetTransform().SetLocalScale(Vector3(2));
            boxes.push_back(&made);
        }

        order.CombineOrders(boxes);
        // Destroy takes effect at the end of a frame, so the surplus box's reference is tested
        // after this step.
        Step();
        for (int i = 0; i < c.boxes; ++i) {
            if (c.places[i] < 0) {
                EXPECT_FALSE(boxes[i]) << c.boxes << " boxes: box " << i;
                continue;
            }
            Transform& transform = boxes[i]->GetTransform();
            EXPECT_EQ(transform.Parent(), places[c.places[i]]) << c.boxes << " boxes: box " << i;
            EXPECT_EQ(transform.LocalPosition(), Vector3(0));
            EXPECT_EQ(transform.LocalScale(), Vector3(1));
        }
        Destroy(tray);
        for (const Ref<TargetBox>& made : boxes)
            if (made)
                Destroy(made->Owner());
        Step();
    }
}

TEST_F(BoxKindsTest, TheSweetsBoxFillsWithSmallCopiesOfTheSortedCandiesAtOnceOrAfterItsDelay) {
    SceneObject& boxObject = SceneObject::Create("Sweets box");
    // The object stays inactive until all its components have their fields, so that nothing starts
    // on the box with its anchor still unset.
    boxObject.SetActive(false);
    boxObject.GetTransform().SetPosition({0, 0, 3});
    SceneObject& anchor = SceneObject::Create("Anchor", &boxObject.GetTransform());
    anchor.GetTransform().SetLocalPosition({0, 0.5f, 0});
    SetFields(boxObject.AddComponent<Item>(), R"({"_id": "1b8f3c1e-5a2d-4c7e-9f10-aa0000000075"})");
    CandiesTargetBox& sweets = boxObject.AddComponent<CandiesTargetBox>();
    SetFields(sweets, R"({"_candiesSpawnAnchor": 0})", {&anchor.GetTransform()});
    boxObject.SetActive(true);
    const std::vector<Ref<Item>> sorted{&Spawn("Apple", {1, 0, 3}), &Spawn("Pear", {-1, 0, 3})};
    // Kinematic candies keep their places during the delayed pass; falling ones would no longer
    // match the positions the copies are compared with.
    for (const Ref<Item>& candy : sorted)
        candy->SetIsKinematic(true);

    for (float delay : {0.0f, 0.5f}) {
        // Copies from the first pass stay in the box, so new ones are found by counting on from
        // the number of children present before the call.
        const size_t before = boxObject.GetTransform().ChildCount();
        sweets.PrepareBoxForCustomer(sorted, delay);
        if (delay > 0) {
            EXPECT_EQ(boxObject.GetTransform().ChildCount(), before) << "nothing before the delay";
            StepSeconds(0.55);
        }
        ASSERT_EQ(boxObject.GetTransform().ChildCount(), before + 2) << delay;
        for (size_t i = 0; i < 2; ++i) {
            Transform& copy = boxObject.GetTransform().Child(before + i);
            EXPECT_EQ(copy.LocalScale(), Vector3(CandiesTargetBox::CandyScale));
            // For the apple at (1, 0, 3) and the box at (0, 0, 3) this gives (1, 0, 0). Adding the
            // anchor's world position (0, 0.5, 3) puts the copy at local (1, 0.5, 3).
            const Vector3 kept = boxObject.GetTransform().InverseTransformPoint(sorted[i]->GetTransform().Position());
            EXPECT_LT(Distance(copy.LocalPosition(), kept + Vector3(0, 0.5f, 3)), 1e-4f)
                << "the candy's place, moved by where the anchor stands";
        }
    }
}

} // namespace
