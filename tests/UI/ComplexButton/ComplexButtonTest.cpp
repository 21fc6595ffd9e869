/*
 * Checks which of its containers a ComplexButton shows for the player's level and tickets, and
 * what it reports when it is used. MakeOffer returns the button with its containers and their
 * inner buttons, indexed in the order of the kinds passed. Tests set level and tickets before
 * building the offer, raise a click on an inner button, then read the events and the container now
 * shown. Shown also checks that the button itself names that same container as active.
 */
#include "UI/ComplexButton/ComplexButtonContainerPriority.h"
#include "UI/Support/RewardWorld.h"

#include <gtest/gtest.h>

namespace {

using Kind = RewardWorld::Kind;

class ComplexButtonTest : public RewardWorld {
protected:
    /// The name of the container shown, and checks that it is the only one switched on.
    std::string Shown(const Offer& offer) {
        std::string shown;
        for (ButtonContainerBase* container : offer.containers)
            if (container->Owner().ActiveSelf()) {
                EXPECT_EQ(shown, "") << "one container at a time";
                shown = container->Owner().Name();
            }
        EXPECT_EQ(offer.button->ActiveButton().Get() ? offer.button->ActiveButton()->Owner().Name() : "", shown);
        return shown;
    }
};

TEST_F(ComplexButtonTest, ShowsTheContainerOfHighestPriorityForThePlayersState) {
    struct Row {
        const char* name;
        int level;
        int tickets;
        std::string shown;
    };
    for (const Row& row :
         {Row{"tickets outrank the advert", 3, 2, "Tickets"}, Row{"no tickets leaves the advert", 3, 0, "Ads"},
          Row{"the first level offers nothing more", 0, 2, "Skip"}}) {
        SCOPED_TRACE(row.name);
        GameSaveData::Instance().SetCurrentLevel(row.level);
        // AddTickets takes a change, not a balance, so the current count is subtracted: going from
        // 2 tickets to a row that wants 0 adds -2.
        GameSaveData::AddTickets(row.tickets - GameSaveData::GetTickets(), "test");
        Offer offer = MakeOffer({Kind::Ads, Kind::Tickets, Kind::Skip});
        EXPECT_EQ(Shown(offer), row.shown);
        EXPECT_TRUE(offer.button->Interactable());
        // The button is destroyed at once, so that it is gone before the next row changes the
        // level and the tickets.
        world.DestroyImmediate(offer.button->Owner());
    }
}

TEST_F(ComplexButtonTest, EqualPrioritiesGoToTheLaterContainerAndAnInactiveOneCanStillWin) {
    PlayPastFirstLevel();
    Offer offer = MakeOffer({Kind::Ads, Kind::Ads}, nullptr, false);
    offer.containers[0]->Owner().SetName("First");
    offer.containers[1]->Owner().SetName("Second");
    // The names and the switched-off second container are in place before the button is activated.
    // The second must win all the same, and winning must switch it on.
    offer.containers[1]->Owner().SetActive(false);
    offer.button->Owner().SetActive(true);
    EXPECT_EQ(Shown(offer), "Second");
}

TEST_F(ComplexButtonTest, SpendingTheLastTicketSwitchesToTheAdvertAtOnceAndReportsEveryUse) {
    PlayPastFirstLevel();
    GameSaveData::AddTickets(1, "test");
    Offer offer = MakeOffer({Kind::Ads, Kind::Tickets});
    offer.button->Initialize("ad_rewarded_result_xmoney");
    std::vector<std::string> calls;
    offer.button->UseStarting.Add(&offer.button->Owner(), [&](ComplexButton&) { calls.push_back("starting"); });
    offer.button->UseCompleted.Add(&offer.button->Owner(), [&](ComplexButton&, ButtonContainerBase& used, bool paid) {
        calls.push_back(used.Owner().Name() + (paid ? " paid" : " not paid"));
    });
    ASSERT_EQ(Shown(offer), "Tickets");

    // Index 1 is the tickets container's button. The click spends the only ticket, which takes
    // away that container's claim to be shown.
    offer.buttons[1]->OnClick().Raise();
    EXPECT_EQ(GameSaveData::GetTickets(), 0);
    EXPECT_EQ(Shown(offer), "Ads");
    // The event names the container that was used, although the advert has taken its place by the
    // time the click returns.
    EXPECT_EQ(calls, (std::vector<std::string>{"starting", "Tickets paid"}));

    GameSaveData::AddTickets(1, "gift");
    EXPECT_EQ(Shown(offer), "Ads") << "a hidden tickets container does not listen to the balance";
}

TEST_F(ComplexButtonTest, AnAdvertUseReportsWhetherItWasWatchedWhetherItEndsAtOnceOrLater) {
    PlayPastFirstLevel();
    // A simulated advert reports its result within the click itself, while the advert card reports
    // only once it has closed.
    for (bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "simulated: at once" : "card: later");
        ZorvTools::AdsHelper::SetIsAdsSimulationEnabled(atOnce);
        Offer offer = MakeOffer({Kind::Ads});
        offer.button->Initialize("ad_rewarded_vip_level");
        Step();
        std::vector<bool> results;
        offer.button->UseCompleted.Add(
            &offer.button->Owner(), [&](ComplexButton&, ButtonContainerBase&, bool paid) { results.push_back(paid); });
        offer.buttons[0]->OnClick().Raise();
        if (!atOnce) {
            EXPECT_TRUE(results.empty());
            // Closing halfway through the countdown counts as not watched. The second click waits
            // out the countdown plus half a second, so results grows from false to false, true,
            // which also shows that an early close leaves the button usable.
            StepSeconds(AdvertCard::Countdown / 2);
            sdk->CloseAdvert();
            EXPECT_EQ(results, std::vector<bool>{false}) << "closed early";
            offer.buttons[0]->OnClick().Raise();
            StepSeconds(AdvertCard::Countdown + 0.5);
            EXPECT_EQ(results, (std::vector<bool>{false, true}));
        } else {
            EXPECT_EQ(results, std::vector<bool>{true});
        }
        EXPECT_EQ(Shown(offer), "Ads") << "the same container stays after any use";
        world.DestroyImmediate(offer.button->Owner());
    }
}

// The count must go 0, 1, 1, 2: nothing while the tickets show, one when the advert takes over, no
// more on a new ranking, and one again after the button was switched off and on.
TEST_F(ComplexButtonTest, TheAdvertOfferIsReportedOncePerShowingOfTheButton) {
    PlayPastFirstLevel();
    GameSaveData::AddTickets(1, "test");
    Offer offer = MakeOffer({Kind::Ads, Kind::Tickets});
    offer.button->Initialize("ad_rewarded_result_xmoney");
    EXPECT_EQ(OffersReported(), 0) << "the tickets container is shown";
    offer.buttons[1]->OnClick().Raise();
    EXPECT_EQ(OffersReported(), 1) << "the advert takes over";
    offer.containers[1]->UpdatePriority(true);
    EXPECT_EQ(OffersReported(), 1) << "ranking again while shown reports nothing";
    offer.button->Owner().SetActive(false);
    offer.button->Owner().SetActive(true);
    EXPECT_EQ(OffersReported(), 2);
}

TEST_F(ComplexButtonTest, AButtonWithoutContainersIsReportedAndNeverInteractable) {
    // The message is announced beforehand, because the lines below are what cause it to be logged.
    log.Expect("holds no button container");
    Offer offer = MakeOffer({});
    EXPECT_FALSE(offer.button->Interactable());
    EXPECT_EQ(offer.button->ActiveButton().Get(), nullptr);
}

TEST_F(ComplexButtonTest, InteractableFollowsTheGroupAndTheShownContainersButton) {
    PlayPastFirstLevel();
    Offer offer = MakeOffer({Kind::Ads});
    EXPECT_TRUE(offer.button->Interactable());
    offer.buttons[0]->SetInteractable(false);
    EXPECT_FALSE(offer.button->Interactable());
    // The inner button is switched back on first, so that the next refusal can come only from the
    // outer button's own group.
    offer.buttons[0]->SetInteractable(true);
    offer.button->SetInteractable(false);
    EXPECT_FALSE(offer.button->Interactable());
    EXPECT_FALSE(offer.button->Group()->Interactable());
}

} // namespace
