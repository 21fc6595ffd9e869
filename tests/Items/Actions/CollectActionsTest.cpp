/*
 * Spawns goods next to a crate, adds a collect action to each and checks the flight that DoThing
 * or Collect starts by reading the good's transform after stepping time. The crate's id list holds
 * one Apple, so with ExtendedCollectAction an Apple flies to the box and a Pear is refused, while
 * the plain CollectAction carries a Pear too. The action has to be bound to the crate before it is
 * run, which the Collectable helper does. Reactions are counted by the fixture's announcer and by
 * the listeners each test adds.
 */
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Items/Actions/CollectAction.h"
#include "Items/Actions/ExtendedCollectAction.h"
#include "Items/Boxes/BaseBox.h"
#include "Items/Services/IEmojiAnnouncer.h"
#include "Items/Support/ItemsTestWorld.h"

namespace {

class CountedFaces : public IEmojiAnnouncer {
public:
    // Announcers are reached through one current pointer, so the counter installs itself and
    // clears the pointer when it dies; otherwise later code could call into a destroyed fixture.
    // Two of these alive at once would not work, since the first to go clears the pointer for
    // both.
    CountedFaces() { SetCurrent(this); }
    ~CountedFaces() override { SetCurrent(nullptr); }
    void ShowPositiveEmoji(float) override { ++happy; }
    void ShowNegativeEmoji(float) override { ++sad; }

    int happy = 0;
    int sad = 0;
};

class CollectActionsTest : public ItemsTestWorld {
protected:
    CollectActionsTest() {
        box = Spawn("Crate", boxPlace).TryGetModule<BaseBox>();
        box->CollectibleIds = std::vector<Guid>{Template("Apple").Id()};
    }

    template <class T>
    T& Collectable(const std::string& name, Vector3 position) {
        Item& good = Spawn(name, position);
        // The component is added to a good that is already spawned, so its container is handed
        // over here by code, before a test can call DoThing.
        T& action = good.Owner().AddComponent<T>();
        action.BindContainer(*box);
        return action;
    }

    const Vector3 boxPlace{-3, 0, 1};
    Ref<BaseBox> box;
    CountedFaces faces;
};

TEST_F(CollectActionsTest, ACollectLiftsTheGoodCarriesItOverTheBoxAndLetsItFallOnce) {
    CollectAction& collect = Collectable<CollectAction>("Pear", {0, 0.25f, 0});
    Item& pear = *collect.GetItem();
    // Without gravity the pear stays where the flight lets it go, so the final position check
    // measures the flight and not a fall that follows it.
    pear.GetRigidbody()->SetUseGravity(false);
    int started = 0;
    int ended = 0;
    collect.CollectionStarted.Add(&pear, [&] { ++started; });
    collect.CollectionEnded.Add(&pear, [&] {
        ++ended;
        // Listeners are told of the end after the good has been given back to physics, so a
        // handler may already push it or read its velocity.
        EXPECT_FALSE(pear.IsKinematic());
    });

    collect.DoThing();
    EXPECT_TRUE(pear.IsKinematic());
    EXPECT_EQ(started, 1);
    StepSeconds(0.3);
    EXPECT_GT(pear.GetTransform().Position().y, 1.0f) << "lifted first";
    EXPECT_LT(pear.GetTransform().Position().x, 0) << "then carried towards the box";
    // This second start comes while the first flight is still running. It must not restart it,
    // which is why started is still 1 below.
    collect.Collect();
    StepSeconds(0.3);

    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_LT(Distance(pear.GetTransform().Position(), Vector3(-3, 1.75f, 1)), 0.02f);
    EXPECT_LT(Magnitude(pear.GetRigidbody()->Velocity()), 1e-3f) << "let go without a throw";
}

TEST_F(CollectActionsTest, AWantedGoodFliesEverFasterToASpotAboveTheBox) {
    ExtendedCollectAction& collect = Collectable<ExtendedCollectAction>("Apple", {2, 0.25f, 1});
    Item& apple = *collect.GetItem();
    apple.GetRigidbody()->SetUseGravity(false);
    int ended = 0;
    collect.CollectionEnded.Add(&apple, [&](ExtendedCollectAction&) { ++ended; });

    collect.DoThing();
    EXPECT_EQ(faces.happy, 1);
    EXPECT_EQ(data.grabs, 1);
    EXPECT_TRUE(apple.IsKinematic());
    // At 0.09 s the apple is still in its vertical phase. The next wait brings the total to 0.24
    // s, past the 0.2 s at which it reaches its height, and by then it has also begun to move
    // sideways.
    StepSeconds(0.09);
    EXPECT_NEAR(apple.GetTransform().Position().x, 2, 1e-4f) << "it only rises in its first tenth of a second";
    EXPECT_GT(apple.GetTransform().Position().y, 0.4f);
    StepSeconds(0.15);
    EXPECT_NEAR(apple.GetTransform().Position().y, 1.5f, 1e-3f) << "at the flight's height after 0.2 s";
    EXPECT_LT(apple.GetTransform().Position().x, 2);
    collect.DoThing();
    EXPECT_EQ(faces.happy, 1) << "a flight in progress refuses another";
    StepSeconds(0.5);

    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(collect.IsCollecting());
    EXPECT_FALSE(apple.IsKinematic());
    EXPECT_LT(Distance(apple.GetTransform().Position(), Vector3(-3, 1.5f, 1)), 1e-3f);
    const float speed = collect.CurrentSpeed();
    // The flight has to gain more than 12 * 0.3 = 3.6 over CollectionSpeed; a constant-speed
    // flight would fail here.
    EXPECT_GT(speed, ExtendedCollectAction::CollectionSpeed + 12 * 0.3f);

    // The same component flies again from the same start, so whatever speed it kept from the first
    // flight shows as soon as DoThing returns.
    apple.GetTransform().SetPosition({2, 0.25f, 1});
    collect.DoThing();
    EXPECT_GE(collect.CurrentSpeed(), speed) << "the next flight starts at the speed the last one reached";
}

TEST_F(CollectActionsTest, TheTurnOnTheWayFollowsTheGoodsRotationMode) {
    const Quaternion tilted = Euler(30, 0, 20);
    data.catalogue[Template("Apple").Id()] = &Template("Apple");
    struct Case {
        Item::RotationMode mode;
        std::optional<Quaternion> ends; ///< none: upright, whatever its heading
    };
    // The expected Original rotation differs from the tilted start, so a good that merely kept its
    // tilt would fail that case, while NoRotation and None demand exactly that.
    const Case cases[] = {
        {Item::RotationMode::NoRotation, tilted},
        {Item::RotationMode::None, tilted},
        {Item::RotationMode::Original, Euler(10, 20, 30)},
        {Item::RotationMode::Face, std::nullopt},
    };
    for (const Case& c : cases) {
        ExtendedCollectAction& collect = Collectable<ExtendedCollectAction>("Apple", {2, 0.25f, 1});
        Item& apple = *collect.GetItem();
        apple.GetTransform().SetRotation(tilted);
        apple.SetDragRotationMode(c.mode);
        collect.DoThing();
        StepSeconds(0.4);
        const Quaternion rotation = apple.GetTransform().Rotation();
        // Without an exact rotation the up axis alone is compared. A turn about the vertical
        // leaves rotation * Up unchanged, so every heading passes and a remaining tilt does not.
        if (c.ends)
            EXPECT_LT(QuaternionAngle(rotation, *c.ends), 0.1f) << int(c.mode);
        else
            EXPECT_LT(Angle(rotation * Vec3::Up, Vec3::Up), 0.5f) << int(c.mode);
    }
}

TEST_F(CollectActionsTest, AGoodTappedBeforeItsBoxIsInPlaceFollowsTheBoxThere) {
    // Boxes are laid out in their row as the level starts; a good tapped before then must not land where its box
    // stood, off the counter.
    box->GetTransform().SetPosition({-3, 0, -8});
    ExtendedCollectAction& collect = Collectable<ExtendedCollectAction>("Apple", {2, 0.25f, 1});
    Item& apple = *collect.GetItem();
    apple.GetRigidbody()->SetUseGravity(false);
    collect.DoThing();
    StepSeconds(0.15);
    // The box moves 0.15 s into the flight. Had the target been fixed at the start, the apple
    // would end near z = -8; it is expected at z = 1, so the flight must keep reading the box's
    // position.
    box->GetTransform().SetPosition(boxPlace);
    StepSeconds(0.6);

    EXPECT_FALSE(collect.IsCollecting());
    EXPECT_LT(Distance(apple.GetTransform().Position(), Vector3(-3, 1.5f, 1)), 1e-3f)
        << "at " << apple.GetTransform().Position().z;
}

TEST_F(CollectActionsTest, AGoodOnTheFarSideOfItsTargetIsPutOnItAtOnce) {
    ExtendedCollectAction& collect = Collectable<ExtendedCollectAction>("Apple", {-5, 0.25f, 1});
    collect.DoThing();
    // No time is stepped after DoThing, so the call itself has to place the good and finish the
    // collect. The apple starts at x = -5, beyond the target at x = -3, whereas the flying goods
    // in the other tests start at a larger x than the box.
    EXPECT_LT(Distance(collect.GetTransform().Position(), Vector3(-3, 1.5f, 1)), 1e-5f);
    EXPECT_FALSE(collect.IsCollecting());
}

TEST_F(CollectActionsTest, AnUnwantedGoodWobblesAndHopsAndMayTryAgainAfterwards) {
    ExtendedCollectAction& collect = Collectable<ExtendedCollectAction>("Pear", {0, 0.25f, 0});
    Item& pear = *collect.GetItem();
    int started = 0;
    collect.CollectionStarted.Add(&pear, [&](ExtendedCollectAction&) { ++started; });
    // Gravity stays on in this test; the pear first comes to rest, so the upward velocity read
    // after the tap can be put down to the hop.
    StepSeconds(0.3);

    collect.DoThing();
    EXPECT_EQ(faces.sad, 1);
    StepSeconds(0.1);
    EXPECT_GT(pear.GetTransform().LocalScale().x, 1.02f) << "wobbling";
    EXPECT_GT(pear.GetRigidbody()->Velocity().y, 1) << "hopping";
    collect.DoThing();
    EXPECT_EQ(faces.sad, 1) << "a second tap during the wobble does nothing";
    StepSeconds(0.15);

    EXPECT_NEAR(pear.GetTransform().LocalScale().x, 1, 1e-4f);
    EXPECT_FALSE(collect.IsCollecting());
    collect.DoThing();
    EXPECT_EQ(faces.sad, 2);
    // Two refusals have run by now and neither raised CollectionStarted, so listeners to that
    // event hear of accepted goods and not of mere taps.
    EXPECT_EQ(started, 0);

    // The crate still lists the Apple id, so the refusal that follows comes from the switched-off
    // component and not from the list.
    box->SetEnabled(false);
    ExtendedCollectAction& wanted = Collectable<ExtendedCollectAction>("Apple", {2, 0.25f, 1});
    wanted.DoThing();
    EXPECT_EQ(faces.sad, 3) << "a switched-off box wants nothing";
}

} // namespace
