#pragma once

#include "Data/OrdersCategory.h"
#include "Framework/UI/UiScreen.h"
#include "Screens/ScreenMotion.h"
#include "UI/RewardControl/RewardControl.h"

#include <optional>
#include <variant>

class Announcer;
class OrdersCategoryGiftControl;
class Text;

struct UnlockOrdersCategoryScreenInput {
    /// Show the gift of the next locked category; false once every category is open.
    bool ShowProgress = false;
    OrdersCategory Category{};
    /// The gift's fill before this level, 0..1.
    float Progress = 0;
    /// What this level adds.
    float ProgressIncrease = 0;
    std::optional<RewardControl::Input> Reward;
};

/// The level's result: the gift of the next orders category filling up, or a big praise once all are open, over
/// the reward control. It closes when the player is done with the reward.
class UnlockOrdersCategoryScreen
    : public ZorvTools::UI::UiScreen<UnlockOrdersCategoryScreen, UnlockOrdersCategoryScreenInput, std::monostate>,
      public ScreenMotion {
public:
    using Input = UnlockOrdersCategoryScreenInput;

    static void Describe(Fields<UnlockOrdersCategoryScreen>& fields);

    /// Interface units the reward control rises by while the banner shows.
    static constexpr float BannerLift = 100.0f;

    /// World position of the reward's number; after the screen has gone, where it last stood.
    static Vector3 GetRewardControlPosition();

    void Close(std::monostate result = {}) override;
    void OnBackButtonPressed(ZorvTools::IBackButtonPressedEventArgs& args) override;

    Ref<RewardControl> GetRewardControl() const { return _rewardControl; }

protected:
    void OnLoaded(Input input) override;
    void OnDestroy() override;

private:
    void AnimateIn(bool showProgress);

    Ref<UiGroup> _back;
    Ref<Text> _itemTitle;
    Ref<Text> _percentText;
    Ref<OrdersCategoryGiftControl> _giftControl;
    Ref<Announcer> _announcer;
    Ref<RewardControl> _rewardControl;

    float _giftProgress = 0;
    bool _hasReward = false;
    bool _isClosing = false;
};
