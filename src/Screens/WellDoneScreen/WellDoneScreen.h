#pragma once

#include "Engine/Core/Routine.h"
#include "Framework/UI/UiScreen.h"
#include "Screens/ScreenMotion.h"
#include "UI/RewardControl/RewardControl.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

class Camera;
class TargetBox;
class TargetTexture;
class Text;
class UiTexture;
namespace ZorvTools::UI {
class ZorvButton;
}

struct WellDoneScreenInput {
    /// The finished order: the customer's box with its goods.
    Ref<TargetBox> OrderForCustomer;
    /// Empty keeps the designer's caption.
    std::string Caption;
    /// Height of the order camera over the order.
    float OrderOffsetY = 0;
    /// The level's reward on the last part of an order, when the unlock screen does not pay it.
    std::optional<RewardControl::Input> Reward;
};

/// Closes every finished order part: lifts the order into the screen, films it spinning under its caption with the
/// screen's own camera, and ends with a "next" button or the level's reward. Closing gives the box back as it was.
class WellDoneScreen : public ZorvTools::UI::UiScreen<WellDoneScreen, WellDoneScreenInput, std::monostate>,
                       public ScreenMotion {
public:
    using Input = WellDoneScreenInput;

    static void Describe(Fields<WellDoneScreen>& fields);

    /// The layer that the order camera draws; the order is moved onto it while shown.
    static constexpr int OrderLayer = 17;
    /// Interface units the reward control rises by while the banner shows.
    static constexpr float BannerLift = 150.0f;

    /// World position of the reward's number, where flying money starts. Safe to ask after the screen has gone:
    /// it then gives where the number last stood.
    static Vector3 GetRewardControlPosition();

    void Close(std::monostate result = {}) override;
    void OnBackButtonPressed(ZorvTools::IBackButtonPressedEventArgs& args) override;

    Ref<RewardControl> GetRewardControl() const { return _rewardControl; }

protected:
    void OnLoaded(Input input) override;
    void OnDestroy() override;

private:
    void TakeOrder(TargetBox& box);
    void GiveOrderBack();
    void AnimateIn(Input input);
    void RaiseCurrencies(bool onTop);
    Routine Spin();

    Ref<UiGroup> _back;
    Ref<Text> _itemTitle;
    Ref<ZorvTools::UI::ZorvButton> _nextButton;
    Ref<RewardControl> _rewardControl;
    Ref<Transform> _orderPlacement;
    float _angularSpeed = 45.0f; ///< degrees per second of real time
    Ref<Camera> _orderCamera;
    Ref<UiTexture> _orderRender;

    Ref<TargetBox> _box;
    Ref<Transform> _baseOrderParent;
    /// Every object of the order with its layer before it was taken, so each gets its own back.
    std::vector<std::pair<Ref<SceneObject>, int>> _baseOrderLayers;
    Ref<TargetTexture> _renderTexture;
    RoutineHandle _spin;
    bool _hasReward = false;
    bool _isClosing = false;
};
