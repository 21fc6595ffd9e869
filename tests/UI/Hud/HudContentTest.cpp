/*
 * Loads the shipped display template into a test world and checks through the display's own
 * accessors that its parts are wired. It then starts the effects and two coin flights together and
 * lets one stretch of game time settle them, so the counters are read only after that step.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"
#include "UI/Announcers/UIEmojiAnnouncer.h"
#include "UI/Announcers/UIEmojiAnnouncerFactory.h"
#include "UI/Hud/QuillHudManager.h"

namespace {

class HudContentTest : public TestWorld {};

TEST_F(HudContentTest, TheShippedDisplayHasEveryPartWiredAndPlaysItsEffects) {
    Resources::Instantiate("templates/ui/Hud");
    QuillHudManager* hud = QuillHudManager::Instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->GetAnnouncer(), nullptr);
    EXPECT_FALSE(hud->GetAnnouncer()->Owner().ActiveSelf());
    ASSERT_NE(hud->TipAnnouncerBase(), nullptr);
    ASSERT_NE(hud->GetConfetti(), nullptr);
    EXPECT_EQ(IEmojiAnnouncer::Current(), hud);

    hud->GetConfetti()->Show();
    hud->ShowVignette();
    ASSERT_NE(hud->Vignette()->Image(), nullptr);
    EXPECT_TRUE(hud->ShowProgressBar(0.5f)->Owner().ActiveSelf());
    IEmojiAnnouncer::Current()->ShowPositiveEmoji(0);
    EXPECT_GE(UIEmojiAnnouncerFactory::Instance()->ActiveProductCount(), 1u);

    int tickets = 0;
    hud->SetCurrencyWithFx(
        Currencies::Tickets, 3, [] { return 3; }, {540, 900, 0}, 0);
    // The comma expression adds one to tickets and still returns 250, so tickets counts how often
    // the Bucks balance is asked for.
    hud->SetCurrencyWithFx(
        Currencies::Bucks, 250, [&] { return ++tickets, 250; }, {540, 900, 0}, 0);
    StepSeconds(1.5);
    // Index 0 is the Bucks counter and 1 the Tickets one, the reverse of the order in which the
    // flights were started.
    for (int currency : {0, 1}) {
        ZorvTools::UI::CurrencyControl& counter = hud->GetCurrencyControl(currency);
        EXPECT_EQ(counter.Owner().GetComponentInChildren<::Text>()->GetText(), currency == 0 ? "250" : "3");
        EXPECT_EQ(counter.RectTransform()->Owner().ChildCount(), 2u) << "every coin is gone, icon and value stay";
    }
    EXPECT_EQ(tickets, 1) << "the balance is read once";
}

} // namespace
