/*
 * Drives goods through taps, drags and pointer events on a play table and checks how their touch
 * modules answer. Taps cover the pull, the push on neighbours and the flight of a collectible into
 * its slot. The last test joins the modules: a good must first be collected, then a drag from its
 * slot picks a target by hover, and the drop runs the chosen action only if that target owns it.
 * Gravity is off for the floating goods, so their velocities come from the touch alone.
 */
#include "Engine/Physics/Rigidbody.h"
#include "Framework/DesignerReference.h"
#include "Items/Actions/FlyFromToAction.h"
#include "Items/InputModules/DragUiModule.h"
#include "Items/Modules/CollectibleModule.h"
#include "Items/Modules/DoActionInteraction.h"
#include "Items/Modules/GrabHitModule.h"
#include "Items/Modules/HighlightModule.h"
#include "Items/Modules/PullModule.h"
#include "Items/Support/PlayTable.h"

namespace {

class TouchModulesTest : public PlayTable {
protected:
    /// A good hanging in the air, so that nothing but the touch moves it.
    Item& Floating(const std::string& name, Vector3 position) {
        Item& good = Spawn(name, position);
        good.GetRigidbody()->SetUseGravity(false);
        return good;
    }
};

TEST_F(TouchModulesTest, ATapPullsTheGoodTowardsTheCamera) {
    Item& apple = Floating("Apple", {0, 1, 0});
    apple.Owner().AddComponent<PullModule>();
    EXPECT_EQ(PullModule::PullForce(), 80);
    StepSeconds(0.1);

    Tap(apple.GetTransform().Position());
    // Taken before the frame runs, while the apple is still where it was tapped.
    const Vector3 towardsCamera = Normalized(camera->GetTransform().Position() - apple.GetTransform().Position());
    Step();
    const Vector3 velocity = apple.GetRigidbody()->Velocity();
    // The pull acts as an impulse: the speed gained is the force divided by the mass, with no
    // frame time in it.
    EXPECT_NEAR(Magnitude(velocity), PullModule::PullForce() / Item::DefaultMass, 0.05f);
    EXPECT_GT(Dot(Normalized(velocity), towardsCamera), 0.999f);
}

TEST_F(TouchModulesTest, TouchingAGoodPushesTheGoodsAroundItAwayButNotItself) {
    for (bool pushApart : {true, false}) {
        Item& touched = Floating("Apple", {0, 1, 0});
        GrabHitModule& hit = touched.Owner().AddComponent<GrabHitModule>();
        hit.IsPushApart = pushApart;
        // The near goods sit 0.6 to either side along z, so the push shows as opposite signs of z
        // velocity; the one at distance 2 is out of reach.
        Item& right = Floating("Pear", {0, 1, -0.6f});
        Item& left = Floating("Pear", {0, 1, 0.6f});
        Item& far = Floating("Pear", {0, 1, 2});
        StepSeconds(0.1);

        Tap(touched.GetTransform().Position());
        Step();
        // With the flag off the same touch must leave the neighbours at rest.
        const float speed = pushApart ? GrabHitModule::HitForce / Item::DefaultMass : 0;
        EXPECT_NEAR(left.GetRigidbody()->Velocity().z, speed, 0.05f) << pushApart;
        EXPECT_NEAR(right.GetRigidbody()->Velocity().z, -speed, 0.05f) << pushApart;
        EXPECT_LT(Magnitude(far.GetRigidbody()->Velocity()), 1e-4f) << pushApart;
        EXPECT_LT(Magnitude(touched.GetRigidbody()->Velocity()), 1e-4f) << pushApart;
        for (Item* good : {&touched, &right, &left, &far})
            Destroy(good->Owner());
        // A frame lets the destroyed goods go before the next round puts new ones in the same
        // places.
        Step();
    }
}

TEST_F(TouchModulesTest, ACollectibleFliesIntoItsSlotOnceAndTakesTheShadesPlace) {
    Item& key = Floating("Apple", {0, 1, 0});
    CollectibleModule& collectible = key.Owner().AddComponent<CollectibleModule>();
    int collected = 0;
    collectible.Collected.Add(&key, [&] { ++collected; });
    StepSeconds(0.1);
    Tap(key.GetTransform().Position());
    EXPECT_FALSE(key.IsKinematic()) << "without a slot a touch does nothing";

    SceneObject& slot = SceneObject::Create("Slot");
    slot.GetTransform().SetPosition({-2, 3, 1});
    Item& shade = Spawn("Pear", {-2, 3, 1});
    // The reference turns false once the shade is destroyed, which a plain pointer could not show.
    Ref<Item> watchedShade(&shade);
    collectible.BindTarget(slot.GetTransform(), &shade);
    Tap(key.GetTransform().Position());
    EXPECT_TRUE(key.IsKinematic());
    EXPECT_EQ(key.GetTransform().Parent(), &slot.GetTransform());
    // The good is kinematic and a child of the slot from the start of the flight, but it counts as
    // collected only on landing.
    StepSeconds(CollectibleModule::CollectFlyTime / 2);
    EXPECT_FALSE(collectible.IsCollected());
    EXPECT_EQ(collected, 0);
    // The extra 0.05 seconds carries the clock past the landing, so the check does not hang on the
    // exact last frame.
    StepSeconds(CollectibleModule::CollectFlyTime / 2 + 0.05);
    EXPECT_TRUE(collectible.IsCollected());
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(key.GetTransform().LocalPosition(), Vector3(0));
    EXPECT_FALSE(watchedShade);
    // The bounce after landing changes the scale, which must be back at 1 when it ends.
    StepSeconds(CollectibleModule::ArrivalBounceTime);
    EXPECT_LT(Distance(key.GetTransform().LocalScale(), Vector3(1)), 1e-4f);

    collectible.Collect();
    StepSeconds(1);
    EXPECT_EQ(collected, 1) << "collected once";
}

TEST_F(TouchModulesTest, ACollectedGoodDraggedOntoAGoodRunsThatGoodsChosenAction) {
    // The action is expected to run only when the lid is the target and the pointer is still over
    // it at the drop.
    struct Case {
        const char* what;
        bool ontoTheLid;
        bool pointerLeft;
        bool flown;
    };
    const Case cases[] = {
        {"dropped onto the lid", true, false, true},
        {"dropped onto another good", false, false, false},
        {"the pointer left the lid before the drop", true, true, false},
    };
    for (const Case& c : cases) {
        Item& key = Floating("Apple", {0, 1, 0});
        CollectibleModule& collectible = key.Owner().AddComponent<CollectibleModule>();
        DoActionInteraction& interaction = key.Owner().AddComponent<DoActionInteraction>();
        Item& lid = Spawn("Lid", {0, 1, 3});
        Item& pear = Floating("Pear", {0, 1, -3});
        FlyFromToAction& fly = *lid.GetComponent<FlyFromToAction>();
        // The 0 is a position in the reference list, so the affected item becomes the lid's own
        // fly action. Dropping on the pear therefore finds no match.
        SetFields(interaction, R"({"_affectedItem": 0})", {&fly});
        SceneObject& slot = SceneObject::Create("Slot");
        // A slot without a shade is allowed.
        collectible.BindTarget(slot.GetTransform(), nullptr);
        Step();
        DragUiModule& drag = *key.GetComponent<DragUiModule>();
        EXPECT_FALSE(drag.Enabled()) << "no drag before the good is in its slot";

        // One record serves for all the events, as the test sets no position or button on it.
        PointerEvent record;
        key.OnBeginDrag(record);
        EXPECT_FALSE(interaction.IsUsing()) << "a drag of a good still lying about is a collect";
        key.OnEndDrag(record);
        // The first drag only started the flight; dragging is enabled once the good has landed.
        StepSeconds(CollectibleModule::CollectFlyTime + 0.05);
        EXPECT_TRUE(drag.Enabled()) << c.what;

        key.OnBeginDrag(record);
        EXPECT_TRUE(interaction.IsUsing()) << c.what;
        Item& target = c.ontoTheLid ? lid : pear;
        target.OnPointerEnter(record);
        EXPECT_EQ(interaction.TargetedItem(), &target) << c.what;
        HighlightModule* highlight = target.TryGetModule<HighlightModule>();
        ASSERT_NE(highlight, nullptr) << "added to the good under the pointer: " << c.what;
        EXPECT_TRUE(highlight->IsHighlighted()) << c.what;
        // Leaving clears the target before the drop, so the drop has nothing to act on.
        if (c.pointerLeft)
            target.OnPointerExit(record);
        key.OnEndDrag(record);
        EXPECT_FALSE(highlight->IsHighlighted()) << "the pulse ends with the hover or the drop: " << c.what;
        EXPECT_FALSE(interaction.IsUsing()) << c.what;
        EXPECT_EQ(interaction.TargetedItem(), nullptr) << c.what;
        EXPECT_EQ(fly.IsFlown(), c.flown) << c.what;

        // The lid is entered again with no drag under way; a listener left over from the drag
        // would set the target here.
        lid.OnPointerEnter(record);
        EXPECT_EQ(interaction.TargetedItem(), nullptr) << "hovering after the drag is not heard";
        for (SceneObject* object : {&key.Owner(), &lid.Owner(), &pear.Owner(), &slot})
            Destroy(*object);
        Step();
    }
}

} // namespace
