#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Ease.h"

#include <functional>
#include <string>
#include <vector>

class ButtonContainerBase;
class ComplexButton;
class SceneObject;
class Text;
class UiGroup;
namespace ZorvTools::UI {
class ZorvButton;
}

/// The reward panel at the end of a level: pays the base reward as it slides in, offers a multiplied one through a
/// composite button and lets a no-thanks button come up late. It never touches a balance: the callbacks pay.
class RewardControl : public Component {
public:
    /// What the level's reward calculation hands over.
    struct Input {
        int MoneyReward = 0; ///< 0 keeps the base-reward panel hidden
        float Multiplier = 0; ///< 0 hides the multiplier labels
        int MultipliedReward = 0; ///< the total after multiplying; 0 or less offers nothing more
        std::function<void(float)> GetBaseReward; ///< given the seconds after which the panel has landed
        std::function<void()> GetExtraReward;
    };

    static void Describe(Fields<RewardControl>& fields);

    /// Seconds of every slide and fade of the control.
    static constexpr float Duration = 0.6f;
    static constexpr Ease ShowEase = Ease::OutBack;
    static constexpr Ease HideEase = Ease::InBack;
    static inline const Vector3 ShiftBottom{0.0f, -150.0f, 0.0f};
    /// The placement that the offer's advert is shown for.
    static constexpr const char* AdsPlacement = "ad_rewarded_result_xmoney";

    /// Raised once, when the player is done with the offer.
    Event<> InteractionCompleted;
    Event<float> GetBaseReward;
    Event<> GetExtraReward;

    /// Fills the labels and binds the callbacks; once, after the hosting screen has loaded.
    void Init(const Input& input);
    /// Shows the panel, pays the base reward, shows the offer and schedules the no-thanks button.
    void AnimateIn(float delay);
    /// Hides what is still shown; gives the delay at which its last hide starts.
    float AnimateOut(float delay);
    /// Switches off the offer, the panel and the no-thanks button at once.
    void HideImmediate();
    void CompleteInteraction();

    /// World position of the base reward's number, where flying money starts.
    Vector3 RewardTextPosition() const;
    Ref<Text> NoThanksText() const { return _noThanksText; }
    /// The root panel takes touches and one of its two ways on can be pressed.
    bool IsInteractable() const;
    void SetIsInteractable(bool interactable);
    bool IsAdditionalRewardActive() const { return _bigReward > 0; }

    /// Text of a multiplier: "X3" for a whole one, "X2.5" otherwise.
    static std::string MultiplierLabel(float multiplier);

protected:
    void OnDestroy() override;

private:
    void OnRewardButtonUsed(ComplexButton& button, ButtonContainerBase& container, bool success);

    Ref<UiGroup> _rootPanel;
    Ref<UiGroup> _rewardPanel;
    Ref<Text> _rewardValue;
    Ref<Text> _tipsValue;
    std::vector<Ref<SceneObject>> _multiplierPanel;
    std::vector<Ref<Text>> _multiplier;
    std::vector<Ref<Text>> _bigRewardValue;
    Ref<ComplexButton> _rewardButton;
    Ref<Transform> _rewardButtonRoot;
    Ref<ZorvTools::UI::ZorvButton> _noThanksButton;
    Ref<Text> _noThanksText;

    int _reward = 0;
    int _bigReward = 0;
};
