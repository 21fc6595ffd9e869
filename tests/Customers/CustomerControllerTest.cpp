/*
 * Checks customers made from the game's own templates: their packed look, their orders, their
 * reactions and the container they carry away. Most tests give a customer a command, step the
 * world for a while, and then read the animator's state and parameters or the scene objects that
 * moved. The commands work through the animator, so their results come over time, and callbacks
 * tell the caller when a reaction or a pick-up has got far enough. The waits are matched to the
 * lengths of the animations, so changing those can call for new times here.
 */
#include "Customers/CustomerController.h"

#include "Customers/HandedContainersAnchors.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/Components/Vfx.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Each name is also the last part of a template's path, so a new kind has to exist there under the
// same spelling.
const char* const Kinds[] = {"Boy", "Girl", "Man", "Woman", "HarryBoy", "Vampire", "Witch", "ZombieBoy", "ZombieGirl"};
// The face parts are direct children of this object, which is what the look tests rely on.
constexpr const char* HeadPath = "Model/Rig/Hips/Torso/Head";

class CustomerControllerTest : public TestWorld {
protected:
    // Makes a new customer on each call, so two of one kind can be compared side by side.
    CustomerController& Make(const std::string& kind = "Boy") {
        SceneObject& object = Resources::Instantiate("templates/customers/" + kind);
        return *object.GetComponent<CustomerController>();
    }
    // The path has to exist in the template: the result is used without a check.
    static Transform& Part(CustomerController& customer, const std::string& path) {
        return *customer.GetTransform().Find(path);
    }
    /// Which face parts show, and the textures of the first skin, top and bottom renderers: what a look decides.
    static std::vector<std::string> Appearance(CustomerController& customer) {
        // The children are listed in their order with "on" or "off" added, so two customers of a
        // kind can be compared entry by entry.
        std::vector<std::string> shown;
        SceneObject& head = Part(customer, HeadPath).Owner();
        for (size_t i = 0; i < head.ChildCount(); ++i)
            shown.push_back(head.Child(i).Name() + (head.Child(i).ActiveSelf() ? " on" : " off"));
        for (const char* painted : {HeadPath, "Model/Rig/Hips/Torso", "Model/Rig/Hips/Pelvis"}) {
            MeshDrawer* drawer = Part(customer, painted).Owner().GetComponent<MeshDrawer>();
            // Textures are compared by name, so two customers need not share one material object
            // to count as looking the same.
            shown.push_back(drawer->SharedMaterial()->MainTexture()->Name());
        }
        return shown;
    }
    static bool Shows(CustomerController& customer, const std::string& part) {
        return Part(customer, std::string(HeadPath) + "/" + part).Owner().ActiveSelf();
    }
    static std::string State(CustomerController& customer) {
        return std::string(customer.GetAnimator()->GetCurrentStateInfo().name);
    }
};

TEST_F(CustomerControllerTest, ASavedLookShowsTheSameOnAnotherCustomerOfItsKind) {
    for (const char* kind : Kinds) {
        // Looks are random, so several are tried for each kind.
        for (int round = 0; round < 4; ++round) {
            CustomerController& first = Make(kind);
            first.RandomizeLook();
            // -1 stands for no look, so a chosen one must not be negative.
            ASSERT_GE(first.LookData(), 0);
            // The look therefore stays below 2^29 = 536,870,912.
            EXPECT_EQ(first.LookData() >> 29, 0) << "bits 29 and up stay clear";
            CustomerController& second = Make(kind);
            second.SetLook(first.LookData());
            EXPECT_EQ(Appearance(second), Appearance(first)) << kind;
            EXPECT_EQ(second.LookData(), first.LookData());
        }
    }
}

TEST_F(CustomerControllerTest, ALookFieldPastItsListShowsTheLastEntryAndIsKeptAsGiven) {
    CustomerController& customer = Make("Man");
    // The look packs one index per feature into bit fields. These add up to 288 + 16384 + 1 =
    // 16673. Indices count from 0 and part names from 1, so a field of 2 means a third part, and
    // the clear field from bit 1 shows "Brows1".
    const int64_t look = (int64_t(9) << 5) | (int64_t(2) << 13) | 1;
    customer.SetLook(look);
    // The limit applies to what is shown. The stored number keeps its 9, so saving the look again
    // does not change it.
    EXPECT_EQ(customer.LookData(), look);
    EXPECT_TRUE(Shows(customer, "Nose3"));
    EXPECT_FALSE(Shows(customer, "Nose1"));
    EXPECT_TRUE(Shows(customer, "Beard3"));
    EXPECT_TRUE(Shows(customer, "Glasses"));
    EXPECT_TRUE(Shows(customer, "Brows1"));

    customer.SetLook(-1);
    EXPECT_NE(customer.LookData(), -1) << "no look chosen gives a random one";
}

TEST_F(CustomerControllerTest, ACustomerWithoutGlassesKeepsTheFieldsInTheirPlaces) {
    CustomerController& customer = Make("Boy");
    SetFields(customer, R"({"_eyeGlasses": null})");
    // If the lowest bit were still drawn evenly, twenty clear ones in a row would come about once
    // in a million runs.
    for (int i = 0; i < 20; ++i) {
        customer.RandomizeLook();
        EXPECT_EQ(customer.LookData() & 1, 0);
    }
    // The number is 4, and the brows are still read from bit 1, which gives index 2. Were the
    // fields moved down to fill the gap left by the glasses, old looks would show other faces.
    customer.SetLook(int64_t(2) << 1);
    EXPECT_TRUE(Shows(customer, "Brows3"));
}

TEST_F(CustomerControllerTest, HidingTheCustomerSwitchesOffItsSkinAndClothes) {
    CustomerController& customer = Make("Girl");
    customer.SetIsRenderingEnabled(false);
    // The drawers are asked, not the objects: hiding switches off the rendering of skin and
    // clothes.
    for (const char* part :
         {HeadPath, "Model/Rig/Hips/Torso", "Model/Rig/Hips/LegL", "Model/Rig/Hips/Torso/ArmL/HandL"})
        EXPECT_FALSE(static_cast<Component*>(Part(customer, part).Owner().GetComponent<MeshDrawer>())->Enabled())
            << part;
    customer.SetIsRenderingEnabled(true);
    EXPECT_TRUE(static_cast<Component*>(Part(customer, HeadPath).Owner().GetComponent<MeshDrawer>())->Enabled());
}

TEST_F(CustomerControllerTest, AnOrderGivenWhileWalkingStartsWhenTheWalkEndsAndOnlyOnce) {
    CustomerController& customer = Make();
    // A few steps let the animator enter its idle state before its parameters are read.
    Step(5);
    EXPECT_EQ(customer.GetAnimator()->GetInteger("IdleVariations"), 2);
    customer.Walk();
    customer.MakeOrder();
    StepSeconds(0.5);
    // The order is held back while the customer walks, even after half a second.
    EXPECT_EQ(State(customer), "Walk");
    customer.Stay();
    // Stopping releases the held order at once, before the next step. The trigger has to be looked
    // at here, because the animator uses it up when the order state begins.
    EXPECT_TRUE(customer.GetAnimator()->IsTriggerSet("OrderTrigger"));
    StepSeconds(0.4);
    EXPECT_THAT(State(customer), testing::StartsWith("Order"));
    // A second walk with no new order must not start the old one again.
    customer.Walk();
    customer.Stay();
    EXPECT_FALSE(customer.GetAnimator()->IsTriggerSet("OrderTrigger"));
}

// The level flow waits for these calls; the camera is back on the customer 0.275 s into the reaction, and the
// call must come after that and before the reaction ends, or the visit stops for good.
TEST_F(CustomerControllerTest, EveryReactionCallsBackOnceAfterTheCameraIsBackAndBeforeItEnds) {
    struct Reaction {
        const char* name;
        std::function<void(CustomerController&, Callback<>)> start;
        const char* state; ///< the state the call comes in; empty for any reaction
    };
    const Reaction reactions[] = {
        {"happy", [](CustomerController& c, Callback<> done) { c.HappyReaction(done); }, ""},
        {"negative", [](CustomerController& c, Callback<> done) { c.NegativeReaction(done); }, ""},
        {"common elixir",
         [](CustomerController& c, Callback<> done) { c.ElixirReaction(CustomerReactionType::Common, done); }, ""},
        {"beauty", [](CustomerController& c, Callback<> done) { c.ElixirReaction(CustomerReactionType::Beauty, done); },
         "Beauty Reaction"},
        {"love", [](CustomerController& c, Callback<> done) { c.ElixirReaction(CustomerReactionType::Love, done); },
         "Love Reaction"},
        {"strong", [](CustomerController& c, Callback<> done) { c.ElixirReaction(CustomerReactionType::Strong, done); },
         "Strong Reaction"},
    };
    // Nine kinds, six reactions and three rounds make 162 runs. The rounds matter because a
    // reaction may draw one of several variants, each with its own timing.
    for (const char* kind : Kinds) {
        CustomerController& customer = Make(kind);
        customer.RandomizeLook();
        Step(10);
        for (const Reaction& reaction : reactions)
            for (int round = 0; round < 3; ++round) {
                SCOPED_TRACE(std::string(kind) + ", " + reaction.name + " reaction, round " + std::to_string(round));
                int calls = 0;
                // Stays negative when no call comes, so the time check fails as well as the count.
                double calledAfter = -1;
                std::string calledIn;
                bool inReaction = false;
                const double start = world.Time();
                // The callback refers to the locals of this round, which live on through the four
                // seconds stepped below.
                reaction.start(customer, Callback<>::Free([&] {
                                   ++calls;
                                   calledAfter = world.Time() - start;
                                   // The state is read inside the call, since after four seconds
                                   // the customer is back in its idle state.
                                   AnimatorStateInfo state = customer.GetAnimator()->GetCurrentStateInfo();
                                   calledIn = std::string(state.name);
                                   inReaction = state.IsTag("Reaction");
                               }));
                StepSeconds(4.0);
                EXPECT_EQ(calls, 1);
                // 0.3 lies just past the 0.275 seconds at which the camera is back.
                EXPECT_GT(calledAfter, 0.3);
                EXPECT_TRUE(inReaction) << "called in " << calledIn;
                // Tests the first character: an empty name leaves the state open, and the tag
                // check above is enough.
                if (*reaction.state) {
                    EXPECT_EQ(calledIn, reaction.state);
                }
                // The type goes back to 0, or the next plain reaction would repeat the elixir's
                // special one.
                EXPECT_EQ(customer.GetAnimator()->GetInteger("ReactionType"), 0);
                EXPECT_THAT(State(customer), testing::StartsWith("Idle"));
            }
    }
}

TEST_F(CustomerControllerTest, TheOrderGoesToTheHandAnchorOfItsKindAndThenFollowsTheHand) {
    using Setting = CustomersOrder::TargetSetting;
    struct Row {
        Setting setting;
        const char* anchor;
    };
    // "Brew" has no anchor of its own and ends up on the parent object "Anchors", with a warning
    // that is counted at the end.
    const Row rows[] = {{Setting::BaseBoxes, "Box"}, {Setting::IceCream, "Box"},  {Setting::HorrorIceCream, "Box"},
                        {Setting::Blender, "Juice"}, {Setting::Burger, "Burger"}, {Setting::Sweets, "Candy"},
                        {Setting::Brew, "Anchors"}};
    for (const Row& row : rows) {
        CustomerController& customer = Make("Woman");
        Step(5);
        SceneObject& box = SceneObject::Create("ResultBox");
        // The box starts ten units away, so a local position of zero right after the grab shows
        // that it was really moved to the anchor.
        box.GetTransform().SetPosition(Vector3(10, 0, 0));
        int carried = 0;
        // This has to come before the grab: it carries the kind of order that decides the anchor,
        // while the grab is given just the box.
        customer.TakeOrderAndGo(row.setting, Callback<>::Free([&] { ++carried; }));
        customer.GrabContainer(box.GetTransform());
        EXPECT_EQ(box.GetTransform().Parent()->Owner().Name(), row.anchor);
        EXPECT_EQ(box.GetTransform().LocalPosition(), Vector3(0.0f));
        StepSeconds(1.5);
        // Finding this path is the real check: by now "Anchors" has to lie below the hand, so that
        // the box moves with it.
        EXPECT_EQ(Part(customer, "Model/Rig/Hips/Torso/ArmL/HandL/Anchors").Owner().Name(), "Anchors")
            << "the carried order follows the hand";
        EXPECT_EQ(carried, 1);
        EXPECT_NEAR(box.GetTransform().LocalScale().x, 1.0f, 1e-3f);
        EXPECT_EQ(State(customer), "Carry Walk");
    }
    // One warning over all seven rows shows that the other six kinds found their own anchors.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to get anchor for 'Brew'"), 1);
}

// Differs from the test before in that the kind of the finished order is first turned into the
// kind of its container, and that one is handed over.
TEST_F(CustomerControllerTest, EveryKindOfFinishedOrderLeavesInAContainerThatHasAHandAnchor) {
    using Setting = CustomersOrder::TargetSetting;
    CustomerController& customer = Make("Woman");
    Step(5);
    // A sample with known anchors. The other kinds are covered by the check at the end that no
    // anchor was missing.
    const std::map<Setting, const char*> expected = {{Setting::CandyShovel, "Candy"},
                                                     {Setting::TrashBurger, "Burger"},
                                                     {Setting::HorrorDonuts, "Box"},
                                                     {Setting::Scales, "Box"}};
    // Counts through the enum by value up to this last kind, so a kind added after it is not
    // covered until the limit is moved.
    for (int value = 0; value <= int(Setting::InfinityIceCream); ++value) {
        const Setting setting = Setting(value);
        SceneObject& box = SceneObject::Create("ResultBox");
        customer.TakeOrderAndGo(HandedContainersAnchors::ContainerOf(setting), Callback<>::Free([] {}));
        customer.GrabContainer(box.GetTransform());
        if (auto row = expected.find(setting); row != expected.end()) {
            EXPECT_EQ(box.GetTransform().Parent()->Owner().Name(), row->second) << "kind " << value;
        }
        // Removed before the next round, so the hand does not gather boxes. No step is needed
        // between rounds, because the grab attaches the box at once.
        Destroy(box);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to get anchor"), 0);
}

TEST_F(CustomerControllerTest, AWeakCustomerIdlesAndOrdersInTheWeakPose) {
    CustomerController& customer = Make("ZombieBoy");
    Step(5);
    customer.SetIsWeak(true);
    EXPECT_TRUE(customer.GetAnimator()->GetBool("Weak"));
    // Entering idle anew lets the state choose again, now with the weak flag set.
    customer.ResetToIdle();
    StepSeconds(0.8);
    EXPECT_EQ(State(customer), "Weak Idle");
    customer.MakeOrder();
    StepSeconds(0.8);
    EXPECT_EQ(State(customer), "Weak Order");
    customer.SetIsWeak(false);
    // Long enough for the weak order to end and for the customer to settle in one of its two usual
    // idle states.
    StepSeconds(3);
    EXPECT_THAT(State(customer), testing::AnyOf("Idle 1", "Idle 2"));
}

TEST_F(CustomerControllerTest, TheTransformationEffectPlaysWhereItIsMovedAndCanBeCopiedLoose) {
    CustomerController& customer = Make("Vampire");
    // Moved off the origin, so that a mix-up of local and world positions would show in the
    // distances below.
    customer.GetTransform().SetPosition(Vector3(5, 0, 0));
    Transform& fx = Part(customer, "TransformationFx");
    Vector3 before = fx.Position();
    customer.PlayTransformationFx(Vector3(-0.5f, -0.6f, 0));
    // The offset is added to the effect's former place, and the tolerance covers float rounding.
    EXPECT_NEAR(glm::distance(fx.Position(), before + Vector3(-0.5f, -0.6f, 0)), 0.0f, 1e-4f);
    ZorvTools::Vfx* copy = customer.CloneTransformationFx();
    ASSERT_NE(copy, nullptr);
    // Without a parent the copy stays where it is when the customer moves on, yet it has to start
    // at the effect's shifted place.
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    EXPECT_NEAR(glm::distance(copy->GetTransform().Position(), fx.Position()), 0.0f, 1e-4f);
}

} // namespace
