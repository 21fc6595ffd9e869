#pragma once

#include "UI/ComplexButton/ButtonContainerBase.h"

namespace ZorvTools::UI {
class RewardedVideoZorvButtonModule;
}

/// Claims the reward by watching a rewarded advert; reports the offer to analytics once each time it is shown.
class AdsButtonContainer : public ButtonContainerBase {
public:
    static void Describe(Fields<AdsButtonContainer>& fields);

    bool Interactable() const override;
    void Initialize(const std::string& placement) override;
    void UpdatePriority(bool callback) override;
    void SetActive(bool active) override;

protected:
    void OnCreate() override;

private:
    void TrackOffer();

    Ref<ZorvTools::UI::RewardedVideoZorvButtonModule> _button;
    bool _isActive = false;
    bool _isAnalyticsEventTracked = false;
};
