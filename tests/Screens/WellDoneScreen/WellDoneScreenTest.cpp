/*
 * Checks that the well-done screen borrows a finished order from the counter, films it on a stage
 * of its own and gives it back on closing. The fixture builds the order in box, with a different
 * layer on each part; Open hands it to the screen, and Stage reaches the stage objects that Piece
 * cannot find. Layers reads the three layers in a fixed order, so tests can compare them during
 * the show and after it. With a reward in the input, the reward control replaces the Next button
 * and decides when the screen may be left.
 */
#include "Screens/WellDoneScreen/WellDoneScreen.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Text/Text.h"
#include "Framework/DesignerReference.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Item.h"
#include "Screens/Support/ScreenWorld.h"

#include <gtest/gtest.h>

namespace {

using ZorvTools::BackButtonPressedEventResult;
using ZorvTools::UI::UiScreenLayout;
using ZorvTools::UI::ZorvButton;

/// A finished order on the counter: a box whose trigger and lid sit on layers of their own.
class WellDoneScreenTest : public ScreenWorld {
protected:
    WellDoneScreenTest() {
        SceneObject& order = SceneObject::Create("Order", &counter.GetTransform());
        // The order stays inactive until its id, its box and its children are in place, and is
        // then switched on as a whole.
        order.SetActive(false);
        SetFields(order.AddComponent<Item>(), R"({"_id": "5b3a2900-0000-4000-8000-00000000d0e1"})");
        box = &order.AddComponent<TargetBox>();
        // Deliberately not zero, so that the check for a zero position after the return shows that
        // the screen really set it.
        order.GetTransform().SetLocalPosition({1, 2, 3});
        // The order keeps layer 0, the trigger gets 11 and the lid 9. Three different values
        // reveal a screen that puts the root's layer back on all of them.
        SceneObject::Create("Trigger", &order.GetTransform()).SetLayer(11);
        SceneObject::Create("Lid", &order.GetTransform()).SetLayer(9);
        graphics = &SceneObject::Create("Graphics", &order.GetTransform()).AddComponent<MeshDrawer>();
        order.SetActive(true);
    }

    // Without an argument the screen has no reward and is left through Next.
    WellDoneScreen& Open(std::optional<RewardControl::Input> reward = {}) {
        WellDoneScreen::Input input;
        input.OrderForCustomer = box;
        input.Caption = "FRESH DONUTS";
        input.OrderOffsetY = 2.5f;
        input.Reward = std::move(reward);
        WellDoneScreen::Show(input, [this](std::monostate) { ++closed; });
        Step(3);
        WellDoneScreen* screen = UiScreenLayout::FindScreen<WellDoneScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    /// The stage the order is filmed on lies beside the screen's canvas, in the screen's own scene.
    static SceneObject& Stage(WellDoneScreen& screen, std::string_view path) {
        SceneObject* stage = screen.Owner().GetScene()->FindRoot("OrderStage");
        EXPECT_NE(stage, nullptr);
        SceneObject* piece = stage ? stage->Find(path) : nullptr;
        EXPECT_NE(piece, nullptr) << path;
        return *piece;
    }
    std::vector<int> Layers() {
        return {box->Owner().Layer(), box->Owner().Find("Trigger")->Layer(), box->Owner().Find("Lid")->Layer()};
    }

    SceneObject& counter = SceneObject::Create("Counter");
    TargetBox* box = nullptr;
    MeshDrawer* graphics = nullptr;
    int closed = 0;
};

TEST_F(WellDoneScreenTest, TheOrderSpinsOnItsOwnLayerAndGoesBackWithEveryLayerAsItWas) {
    WellDoneScreen& screen = Open();
    EXPECT_EQ(box->GetTransform().Parent(), &Stage(screen, "OrderPlacement").GetTransform());
    // While it is filmed, the whole order shares layer 17, children included.
    EXPECT_EQ(Layers(), (std::vector<int>{17, 17, 17}));
    EXPECT_EQ(Piece<Text>(screen, "Title").GetText(), "FRESH DONUTS");
    // The input's OrderOffsetY arrives as the height of the camera in its rig, not as a shift of
    // the order.
    EXPECT_FLOAT_EQ(Stage(screen, "CameraRig/OrderCamera").GetTransform().LocalPosition().y, 2.5f);
    EXPECT_FALSE(Shown(*screen.GetRewardControl()));
    Quaternion before = Stage(screen, "OrderPlacement").GetTransform().LocalRotation();
    StepSeconds(1.0);
    EXPECT_NE(Stage(screen, "OrderPlacement").GetTransform().LocalRotation(), before) << "spins";

    Piece<ZorvButton>(screen, "Next").OnClick().Raise();
    StepSeconds(1.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(box->GetTransform().Parent(), &counter.GetTransform());
    EXPECT_EQ(Layers(), (std::vector<int>{0, 11, 9}));
    // The order returns to the origin of its old parent, not to the (1, 2, 3) it was created at.
    EXPECT_EQ(box->GetTransform().LocalPosition(), Vector3(0.0f));
}

TEST_F(WellDoneScreenTest, TheOrderCameraDrawsTheOrderAndFramesABoxOfTheCounter) {
    Design(R"({"_bannerEnabled": false})");
    WellDoneScreen::Input input;
    input.OrderForCustomer = box;
    // Shown directly and not through Open, which would raise the camera by its 2.5 offset; the
    // framing is checked with the input's default.
    WellDoneScreen::Show(input, [](std::monostate) {});
    Step(3);
    WellDoneScreen* screen = UiScreenLayout::FindScreen<WellDoneScreen>();
    ASSERT_NE(screen, nullptr);
    StepSeconds(1.0);
    // Meshes inside a canvas are painted by the interface, never by a camera.
    EXPECT_TRUE(graphics->DrawnByCameras()) << "the order must stay outside the screen's canvas";
    // A box of the counter, 1.3 wide and 0.9 high, seen from the front of the stage.
    Camera& camera = *Stage(*screen, "CameraRig/OrderCamera").GetComponent<Camera>();
    Transform& placement = Stage(*screen, "OrderPlacement").GetTransform();
    // The two opposite corners are 0.65 to either side of the placement and 0 and 0.9 above it.
    // They are built from its position alone, so the spin does not move them.
    Vector3 low = camera.WorldToViewport(placement.Position() + Vector3(-0.65f, 0.0f, 0.0f));
    Vector3 high = camera.WorldToViewport(placement.Position() + Vector3(0.65f, 0.9f, 0.0f));
    // In viewport coordinates the picture runs from 0 to 1 on both axes, and z is the distance in
    // front of the camera.
    for (const Vector3& corner : {low, high}) {
        EXPECT_GT(corner.z, 0.0f) << "in front of the camera";
        EXPECT_GT(corner.x, 0.0f);
        EXPECT_LT(corner.x, 1.0f);
        EXPECT_GT(corner.y, 0.0f);
        EXPECT_LT(corner.y, 1.0f);
    }
    // The absolute value keeps the check independent of which corner appears on the left. The box
    // has to span more than 40% of the picture's width.
    EXPECT_GT(std::abs(high.x - low.x), 0.4f) << "the box fills the picture";
}

TEST_F(WellDoneScreenTest, ARewardReplacesTheNextButtonAndItsEndClosesTheScreen) {
    std::vector<float> paid;
    WellDoneScreen& screen = Open(RewardControl::Input{120, 3, 360, [&](float at) { paid.push_back(at); }, {}});
    EXPECT_FALSE(Shown(Piece(screen, "Next")));
    EXPECT_EQ(Piece<Text>(screen, "Reward/NoThanks/Label").GetText(), "120 is enough");
    // The reward's callback has run once within Open's three steps, before any button is pressed.
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(Back(screen), BackButtonPressedEventResult::Suppress) << "during the entrance";
    StepSeconds(4.5);
    // Read while the screen is open, to be compared with the answer after it has closed.
    Vector3 rewardAt = WellDoneScreen::GetRewardControlPosition();
    Piece<ZorvButton>(screen, "Reward/NoThanks").OnClick().Raise();
    StepSeconds(2.0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(WellDoneScreen::GetRewardControlPosition(), rewardAt) << "still answers once the screen is gone";
    // Leaving through the reward has to restore the layers just as leaving through Next does.
    EXPECT_EQ(Layers(), (std::vector<int>{0, 11, 9}));
}

TEST_F(WellDoneScreenTest, TheBackKeyClosesOnceTheRewardCanBeLeftAndTheBannerLiftsTheReward) {
    float plainY = 0;
    for (bool banner : {false, true}) {
        Design(banner ? R"({"_bannerEnabled": true})" : R"({"_bannerEnabled": false})");
        WellDoneScreen& screen = Open(RewardControl::Input{120, 3, 360, {}, {}});
        float y = screen.GetRewardControl()->GetTransform().LocalPosition().y;
        if (!banner)
            plainY = y;
        else
            EXPECT_FLOAT_EQ(y, plainY + 150);
        // One second is enough for the entrance to end, so the key is now accepted and starts the
        // closing, which the two seconds below let finish before the next round.
        StepSeconds(1.0);
        EXPECT_EQ(Back(screen), BackButtonPressedEventResult::Hold) << "the offer can be taken";
        StepSeconds(2.0);
    }
    // One closing for each round, so the back key has closed the screen both with and without the
    // banner.
    EXPECT_EQ(closed, 2);
}

} // namespace
