#include "Screens/WellDoneScreen/WellDoneScreen.h"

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
        order.SetActive(false);
        SetFields(order.AddComponent<Item>(), R"({"_id": "5b3a2900-0000-4000-8000-00000000d0e1"})");
        box = &order.AddComponent<TargetBox>();
        order.GetTransform().SetLocalPosition({1, 2, 3});
        SceneObject::Create("Trigger", &order.GetTransform()).SetLayer(11);
        SceneObject::Create("Lid", &order.GetTransform()).SetLayer(9);
        order.SetActive(true);
    }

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
    std::vector<int> Layers() {
        return {box->Owner().Layer(), box->Owner().Find("Trigger")->Layer(), box->Owner().Find("Lid")->Layer()};
    }

    SceneObject& counter = SceneObject::Create("Counter");
    TargetBox* box = nullptr;
    int closed = 0;
};

TEST_F(WellDoneScreenTest, TheOrderSpinsOnItsOwnLayerAndGoesBackWithEveryLayerAsItWas) {
    WellDoneScreen& screen = Open();
    EXPECT_EQ(box->GetTransform().Parent(), &Piece(screen, "OrderStage/OrderPlacement").GetTransform());
    EXPECT_EQ(Layers(), (std::vector<int>{17, 17, 17}));
    EXPECT_EQ(Piece<Text>(screen, "Title").GetText(), "FRESH DONUTS");
    EXPECT_FLOAT_EQ(Piece(screen, "OrderStage/CameraRig/OrderCamera").GetTransform().LocalPosition().y, 2.5f);
    EXPECT_FALSE(Shown(*screen.GetRewardControl()));
    Quaternion before = Piece(screen, "OrderStage/OrderPlacement").GetTransform().LocalRotation();
    StepSeconds(1.0);
    EXPECT_NE(Piece(screen, "OrderStage/OrderPlacement").GetTransform().LocalRotation(), before) << "spins";

    Piece<ZorvButton>(screen, "Next").OnClick().Raise();
    StepSeconds(1.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(box->GetTransform().Parent(), &counter.GetTransform());
    EXPECT_EQ(Layers(), (std::vector<int>{0, 11, 9}));
    EXPECT_EQ(box->GetTransform().LocalPosition(), Vector3(0.0f));
}

TEST_F(WellDoneScreenTest, ARewardReplacesTheNextButtonAndItsEndClosesTheScreen) {
    std::vector<float> paid;
    WellDoneScreen& screen = Open(RewardControl::Input{120, 3, 360, [&](float at) { paid.push_back(at); }, {}});
    EXPECT_FALSE(Shown(Piece(screen, "Next")));
    EXPECT_EQ(Piece<Text>(screen, "Reward/NoThanks/Label").GetText(), "120 is enough");
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(Back(screen), BackButtonPressedEventResult::Suppress) << "during the entrance";
    StepSeconds(4.5);
    Vector3 rewardAt = WellDoneScreen::GetRewardControlPosition();
    Piece<ZorvButton>(screen, "Reward/NoThanks").OnClick().Raise();
    StepSeconds(2.0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(WellDoneScreen::GetRewardControlPosition(), rewardAt) << "still answers once the screen is gone";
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
        StepSeconds(1.0);
        EXPECT_EQ(Back(screen), BackButtonPressedEventResult::Hold) << "the offer can be taken";
        StepSeconds(2.0);
    }
    EXPECT_EQ(closed, 2);
}

} // namespace
