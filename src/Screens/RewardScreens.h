#pragma once

#include "Engine/Math/Vector.h"
#include "Framework/BackButton/IBackButtonPressedEventArgs.h"
#include "Framework/UI/UiScreenLayout.h"
#include "UI/RewardControl/RewardControl.h"

class UiGroup;

/// What the screens that offer a reward share: where the reward's number stands, the back button, the banner.
namespace RewardScreens {

/// World position of the reward's number on the open screen of type S, stored in last; once no such screen is
/// open, last as it stood.
template <class S>
Vector3 TrackRewardPosition(Vector3& last) {
    if (S* open = ZorvTools::UI::UiScreenLayout::FindScreen<S>())
        if (RewardControl* control = open->GetRewardControl().Get())
            last = control->RewardTextPosition();
    return last;
}

/// Suppresses the back button while the screen's input is off or its reward is still busy, and holds it otherwise;
/// true when the screen should close.
bool TakeBackButton(ZorvTools::IBackButtonPressedEventArgs& args, const UiGroup* rootGroup,
                    const RewardControl* reward);

/// Raises the reward control by lift interface units while the banner shows.
void LiftAboveBanner(RewardControl& reward, float lift);

} // namespace RewardScreens
