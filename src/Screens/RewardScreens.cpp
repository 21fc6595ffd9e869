/*
 * Decides whether a back press may close a reward screen, and lifts the reward control clear of
 * the banner.
 */
#include "Screens/RewardScreens.h"

#include "Data/Settings/GameSettings.h"
#include "Engine/Ui/UiGroup.h"
#include "Framework/BackButton/BackButtonPressedEventArgsExtensions.h"
#include "UI/Fades/UiFades.h"

namespace RewardScreens {

bool TakeBackButton(ZorvTools::IBackButtonPressedEventArgs& args, const UiGroup* rootGroup,
                    const RewardControl* reward) {
    // A missing root group counts as input being off.
    bool inputOn = rootGroup && rootGroup->Interactable();
    // A missing or inactive reward never blocks closing; an active one must be interactable.
    bool rewardReady = !reward || !reward->Owner().ActiveSelf() || reward->IsInteractable();
    if (!inputOn || !rewardReady) {
        ZorvTools::BackButtonPressedEventArgsExtensions::Suppress(args);
        return false;
    }
    ZorvTools::BackButtonPressedEventArgsExtensions::Hold(args);
    return true;
}

void LiftAboveBanner(RewardControl& reward, float lift) {
    // Without settings the control stays where it is.
    const GameSettings* settings = GameSettings::Instance();
    if (settings && settings->IsBannerActive())
        LiftBy(reward.GetTransform(), lift);
}

} // namespace RewardScreens
