/*
 * Drives a reward control through its whole life: filling it in, animating it in, paying by
 * advert, ticket or skip, declining, and animating it out. The fixture builds the hierarchy by
 * hand and wires it to the control, and the callbacks it passes in record when and how often money
 * is paid. Tests call Init before AnimateIn, step the world's clock to either side of an expected
 * moment, and then read alphas, active flags and the recorded payments. Pressing a button is
 * simulated by raising its click event.
 */
#include "UI/RewardControl/RewardControl.h"

#include "Engine/Ui/Text/Text.h"
#include "UI/Support/RewardWorld.h"

#include <gtest/gtest.h>

namespace {

using Kind = RewardWorld::Kind;

/// A reward control laid out as content lays it out: a panel with the base reward, two multiplier labels, the offer
/// (advert, tickets, skip) under a pulsing root, and a no-thanks button.
class RewardControlTest : public RewardWorld {
protected:
    // The root stays inactive until the fields are set, because the control must find its
    // references in place when it is switched on. The level is moved past the first before the
    // offer is built, since the offer's choice of button depends on it.
    RewardControlTest() {
        PlayPastFirstLevel();
        UiRect& root = UiRect::Create("Reward");
        root.Owner().SetActive(false);
        UiGroup& rootGroup = root.Owner().AddComponent<UiGroup>();
        control = &root.Owner().AddComponent<RewardControl>();

        UiRect& panel = UiRect::Create("Panel", &root);
        panelGroup = &panel.Owner().AddComponent<UiGroup>();
        value = &UiRect::Create("Value", &panel).Owner().AddComponent<Text>();
        Text& tips = UiRect::Create("Tips", &panel).Owner().AddComponent<Text>();
        multiplierPanel = &UiRect::Create("MultiplierPanel", &root).Owner();
        // The first label sits inside the multiplier panel and the second directly under the root,
        // so the tests cover a label that disappears with the panel and one that does not.
        labels = {&UiRect::Create("X", &multiplierPanel->GetTransform()).Owner().AddComponent<Text>(),
                  &UiRect::Create("X", &root).Owner().AddComponent<Text>()};
        Text& big = UiRect::Create("Big", &root).Owner().AddComponent<Text>();
        offerRoot = &UiRect::Create("OfferRoot", &root);
        offer = MakeOffer({Kind::Ads, Kind::Tickets, Kind::Skip}, offerRoot);
        UiRect& noThanksRect = UiRect::Create("NoThanks", &root);
        noThanksRect.Owner().AddComponent<UiGroup>();
        noThanks = &noThanksRect.Owner().AddComponent<ZorvTools::UI::ClickableZorvButton>();
        noThanks->Reset();
        Text& noThanksText = UiRect::Create("Label", &noThanksRect).Owner().AddComponent<Text>();

        // Each number is a position in the reference list below, so the two must be changed
        // together. For example, 8 is the offer's button and 9 the root that pulses around it.
        SetFields(*control,
                  R"({"_rootPanel": 0, "_rewardPanel": 1, "_rewardValue": 2, "_tipsValue": 3, "_multiplierPanel": [4],
                      "_multiplier": [5, 6], "_bigRewardValue": [7], "_rewardButton": 8, "_rewardButtonRoot": 9,
                      "_noThanksButton": 10, "_noThanksText": 11})",
                  {&rootGroup, panelGroup, value, &tips, multiplierPanel, labels[0], labels[1], &big, offer.button,
                   offerRoot, noThanks, &noThanksText});
        root.Owner().SetActive(true);
    }

    RewardControl::Input Reward(int money, float multiplier, int multiplied) {
        // The base callback receives the number of seconds until the panel lands and keeps it, so
        // the list's size also counts the base payments. The extra callback just counts.
        return {money, multiplier, multiplied, [this](float landed) { paidBase.push_back(landed); },
                [this] { ++paidExtra; }};
    }
    // Notes the world's time at each completion, so a test can check both that it happened once
    // and when.
    void Listen() {
        control->InteractionCompleted.Add(&control->Owner(), [this] { completedAt.push_back(world.Time()); });
    }

    RewardControl* control = nullptr;
    UiGroup* panelGroup = nullptr;
    Text* value = nullptr;
    SceneObject* multiplierPanel = nullptr;
    std::vector<Text*> labels;
    Transform* offerRoot = nullptr;
    Offer offer;
    ZorvTools::UI::ZorvButton* noThanks = nullptr;
    std::vector<float> paidBase;
    int paidExtra = 0;
    std::vector<double> completedAt;
};

TEST_F(RewardControlTest, MultiplierLabelsAreWholeOrCarryOneDecimalAndZeroHidesTheirPanels) {
    struct Row {
        float multiplier;
        std::string label;
        bool panelShown;
    };
    for (const Row& row : {Row{3, "X3", true}, Row{2.5f, "X2.5", true}, Row{0, "before", false}}) {
        SCOPED_TRACE(row.label);
        multiplierPanel->SetActive(true);
        // Both labels are reset on each pass, so a multiplier of 0 is seen to leave the text
        // alone: "before" survives while the panel is hidden. With 2.5 the text becomes "X2.5",
        // and with 3 it is "X3" and not "X3.0".
        for (Text* label : labels)
            label->SetText("before");
        control->Init(Reward(100, row.multiplier, 300));
        for (Text* label : labels)
            EXPECT_EQ(label->GetText(), row.label);
        EXPECT_EQ(multiplierPanel->ActiveSelf(), row.panelShown);
    }
    EXPECT_EQ(value->GetText(), "100");
}

TEST_F(RewardControlTest, TheBasePaysAsThePanelSlidesInAndNoThanksWaitsThreeSecondsAfterTheOffer) {
    control->Init(Reward(100, 3, 300));
    const float delay = 0.5f;
    control->AnimateIn(delay);
    ASSERT_EQ(paidBase.size(), 1u) << "paid at once";
    // The payment comes at once but carries 0.5 + 0.1 + 0.6 = 1.2 seconds, so the receiver can
    // time its own effect to the landing.
    EXPECT_FLOAT_EQ(paidBase[0], delay + 0.1f + 0.6f) << "with the moment the panel lands";
    EXPECT_EQ(panelGroup->Alpha(), 0.0f);
    EXPECT_EQ(offer.button->Alpha(), 0.0f);

    // At 0.65 s the panel, which starts at 0.6, is already moving, while the offer, due at 0.7,
    // has not begun.
    StepSeconds(delay + 0.15);
    EXPECT_GT(panelGroup->Alpha(), 0.0f) << "the panel moves first";
    EXPECT_EQ(offer.button->Alpha(), 0.0f) << "the offer follows 0.1 s later";
    StepSeconds(1.0);
    EXPECT_EQ(offer.button->Alpha(), 1.0f);
    EXPECT_TRUE(noThanks->Owner().ActiveSelf());
    EXPECT_FALSE(noThanks->Interactable());
    // Steps to a fixed clock reading, 0.5 + 3.2 - 0.05 = 3.65 s, whatever was stepped before. This
    // relies on AnimateIn having been called before the world was stepped. The next 0.1 s crosses
    // the 3.7 s mark.
    StepSeconds(delay + 3.2 - world.Time() - 0.05);
    EXPECT_FALSE(noThanks->Interactable()) << "not before 3.2 s past the delay";
    StepSeconds(0.1);
    EXPECT_TRUE(noThanks->Interactable());
    EXPECT_LT(noThanks->Alpha(), 1.0f) << "and fades in from then";
    StepSeconds(0.6);
    EXPECT_EQ(noThanks->Alpha(), 1.0f);
    EXPECT_TRUE(control->IsInteractable());
    // Still one payment after the animations have finished, so the landing itself does not pay a
    // second time.
    EXPECT_EQ(paidBase.size(), 1u);
}

TEST_F(RewardControlTest, WithoutABaseRewardThePanelStaysHiddenAndTheOfferComesAfterATenthOfASecond) {
    // Switched off by hand first, so the final check shows that neither Init nor AnimateIn turns
    // the panel on when the base is 0.
    panelGroup->Owner().SetActive(false);
    control->Init(Reward(0, 3, 300));
    control->AnimateIn(0.0f);
    EXPECT_TRUE(paidBase.empty());
    StepSeconds(0.05);
    EXPECT_EQ(offer.button->Alpha(), 0.0f);
    StepSeconds(0.1);
    EXPECT_GT(offer.button->Alpha(), 0.0f);
    EXPECT_FALSE(panelGroup->Owner().ActiveSelf());
}

TEST_F(RewardControlTest, APaidOfferPaysTheExtraOnceAndEndsLaterAFailedOneChangesNothing) {
    GameSaveData::AddTickets(1, "test");
    // The fixture switched the offer on before the player had a ticket. Switching it off and on
    // again makes it choose its button anew, and the check on the active button's name confirms
    // the choice.
    offer.button->Owner().SetActive(false);
    offer.button->Owner().SetActive(true);
    control->Init(Reward(100, 3, 300));
    Listen();
    control->AnimateIn(0.0f);
    StepSeconds(1.0);
    ASSERT_EQ(offer.button->ActiveButton()->Owner().Name(), "Tickets");

    // The offer's buttons follow the order given to MakeOffer, so index 1 is the ticket button.
    offer.buttons[1]->OnClick().Raise();
    double usedAt = world.Time();
    EXPECT_EQ(paidExtra, 1);
    EXPECT_FALSE(offer.button->Interactable());
    EXPECT_FALSE(noThanks->Interactable());
    EXPECT_EQ(offerRoot->LocalScale(), Vector3(1.0f)) << "the pulse stops";
    // The readings at 0.6 s and 0.8 s lie on either side of the 0.7 s between payment and
    // completion.
    StepSeconds(0.6);
    EXPECT_TRUE(completedAt.empty());
    StepSeconds(0.2);
    ASSERT_EQ(completedAt.size(), 1u);
    EXPECT_NEAR(completedAt[0] - usedAt, 0.7, 0.02);
    EXPECT_EQ(paidExtra, 1);
}

TEST_F(RewardControlTest, AnAdvertClosedEarlyLeavesTheOfferAndNoThanksLeavesWithTheBaseOnly) {
    control->Init(Reward(100, 3, 300));
    Listen();
    control->AnimateIn(0.0f);
    // Long enough for the no-thanks button to become usable, which happens 3.2 s in.
    StepSeconds(4.0);
    ASSERT_EQ(offer.button->ActiveButton()->Owner().Name(), "Ads");
    offer.buttons[0]->OnClick().Raise();
    // Closing halfway through the countdown ends the advert before its reward is earned.
    StepSeconds(AdvertCard::Countdown / 2);
    sdk->CloseAdvert();
    Step();
    EXPECT_EQ(paidExtra, 0);
    EXPECT_TRUE(completedAt.empty());
    EXPECT_TRUE(control->IsInteractable());

    noThanks->OnClick().Raise();
    // Checked without a step in between: declining completes inside the click itself, unlike a
    // paid offer, which takes 0.7 s.
    EXPECT_EQ(completedAt.size(), 1u);
    EXPECT_EQ(paidExtra, 0);
    EXPECT_EQ(paidBase.size(), 1u);
}

TEST_F(RewardControlTest, WithoutAMultipliedRewardTheSkipEndsAtOnceAndNoThanksNeverShows) {
    // Undoes the fixture's move past the first level. The offer is then switched off and on so
    // that it picks the skip button.
    GameSaveData::Instance().SetCurrentLevel(0);
    offer.button->Owner().SetActive(false);
    offer.button->Owner().SetActive(true);
    control->Init(Reward(50, 0, 0));
    Listen();
    control->AnimateIn(0.0f);
    EXPECT_FALSE(noThanks->Owner().ActiveSelf());
    StepSeconds(1.0);
    ASSERT_EQ(offer.button->ActiveButton()->Owner().Name(), "Skip") << "the first level";
    offer.buttons[2]->OnClick().Raise();
    EXPECT_EQ(completedAt.size(), 1u);
    EXPECT_EQ(paidExtra, 0);
    EXPECT_FALSE(control->IsAdditionalRewardActive());
}

TEST_F(RewardControlTest, AnimatingOutStaggersThePartsStillShownAndGivesTheLastDelay) {
    control->Init(Reward(100, 3, 300));
    control->AnimateIn(0.0f);
    // Past the 3.2 s wait and the fade that follows, so the panel, the offer and the no-thanks
    // button are all showing and each takes part in the stagger.
    StepSeconds(4.5);
    // The result includes the delay passed in: 0.1 plus 0.14 of stagger. With everything hidden no
    // stagger is added, and the 0.1 comes back unchanged.
    EXPECT_FLOAT_EQ(control->AnimateOut(0.1f), 0.24f);
    StepSeconds(1.0);
    EXPECT_EQ(noThanks->Alpha(), 0.0f);
    EXPECT_EQ(offer.button->Alpha(), 0.0f);
    EXPECT_EQ(panelGroup->Alpha(), 0.0f);

    control->HideImmediate();
    EXPECT_FLOAT_EQ(control->AnimateOut(0.1f), 0.1f) << "nothing left to hide";
}

TEST_F(RewardControlTest, AfterHidingAtOnceAnimatingInBringsTheOfferBack) {
    control->Init(Reward(100, 3, 300));
    // Hidden after Init and before AnimateIn, so the offer has to be switched on again by
    // AnimateIn itself, without a second Init.
    control->HideImmediate();
    EXPECT_FALSE(offer.button->Owner().ActiveSelf());
    EXPECT_FALSE(control->IsInteractable());
    control->AnimateIn(0.0f);
    StepSeconds(1.0);
    EXPECT_TRUE(offer.button->Owner().ActiveSelf());
    EXPECT_EQ(offer.button->Alpha(), 1.0f);
    EXPECT_TRUE(control->IsInteractable());
}

} // namespace
