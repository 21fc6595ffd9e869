#pragma once

#include "Engine/Tween/Sequence.h"
#include "Framework/UI/UiScreen.h"
#include "Screens/ScreenMotion.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

class ButtonContainerBase;
class ComplexButton;
class Text;
class UiImage;
class VipBackground;
namespace ZorvTools::UI {
class ZorvButton;
}

struct StartScreenInput {
    /// Counted from 0; shown as Day + 1.
    int Day = 0;
    /// Empty: the localized "start", or "vip" on a VIP order.
    std::string ButtonText;
    bool IsVip = false;
    /// Offers the VIP level for a rewarded advert or a ticket in place of the start button.
    bool OfferRewardedVideo = false;
    bool ShowStoreButton = true;
    bool ShowMetagameButton = true;
    std::function<void()> VipSkipped;
    std::function<void()> StartClicked;
    std::function<void()> StoreClicked;
    std::function<void()> MetagameClicked;
};

/// Opens before every customer's order with the day and a start button; on a VIP order with the VIP backdrop and a
/// VIP start, or an offer to pay for the VIP level with a late "no". It only reports the player's choice.
class StartScreen : public ZorvTools::UI::UiScreen<StartScreen, StartScreenInput, std::monostate>, public ScreenMotion {
public:
    using Input = StartScreenInput;

    static void Describe(Fields<StartScreen>& fields);

    static constexpr float InDuration = 0.6f;
    static constexpr Ease InEase = Ease::OutBack;
    static constexpr float OutDuration = 0.3f;
    static constexpr Ease OutEase = Ease::InSine;
    static constexpr const char* AdsPlacement = "ad_rewarded_vip_level";
    /// Interface units the bottom controls rise by while the banner shows.
    static constexpr float BannerLift = 100.0f;

    /// Applies a new input to the open screen, as after a skipped VIP order.
    void UpdateViewWith(const Input& input);
    /// Starts the level unless it is starting already.
    void StartVipLevel();
    void Close(std::monostate result = {}) override;

    bool IsVip() const { return _isVip; }
    bool IsLevelStarting() const { return _isLevelStarting; }
    Ref<VipBackground> GetVipBackground() const { return _vipBackground; }

protected:
    void OnLoaded(Input input) override;
    void OnDestroy() override;

private:
    void ShowGeneralView(float delay);
    void ShowRewardedVideoOfferView(float delay);
    void ShowButton(ZorvTools::UI::ZorvButton& button, float delay, bool interactableAfter);
    void StopPulse();
    void OnStartClicked();
    void OnNoClicked();
    void OnStoreClicked();
    void OnMetagameClicked();
    void OnRewardedVideoUsed(ComplexButton& button, ButtonContainerBase& container, bool success);

    std::string _vipBackgroundAsset;
    Ref<Transform> _startButtonsRoot;
    Ref<ZorvTools::UI::ZorvButton> _startButton;
    Ref<UiImage> _startButtonSide;
    Ref<UiImage> _startButtonTop;
    Ref<Text> _startButtonText;
    Ref<ComplexButton> _rewardedVideoButton;
    Ref<UiImage> _rewardedVideoButtonSide;
    Ref<UiImage> _rewardedVideoButtonTop;
    std::vector<Ref<Text>> _rewardedVideoText;
    Ref<ZorvTools::UI::ZorvButton> _noButton;
    Ref<ZorvTools::UI::ZorvButton> _storeButton;
    Ref<ZorvTools::UI::ZorvButton> _metagameButton;
    Ref<UiGroup> _levelGroup;
    Ref<Text> _levelText;

    bool _isClosing = false;
    bool _isVip = false;
    std::function<void()> _vipSkipped;
    std::function<void()> _startClicked;
    std::function<void()> _storeClicked;
    std::function<void()> _metagameClicked;
    Ref<VipBackground> _vipBackground;
    bool _showStoreButton = true;
    bool _showMetagameButton = true;
    Sequence _rewardedVideoBounce;
    bool _isLevelStarting = false;
    /// The start button's own colours, worn again on an ordinary order after a VIP one.
    Color _startSideColor = Color::White;
    Color _startTopColor = Color::White;
};
