/*
 * Runs the reward panel from its entrance to the player's choice. Init stores the amounts and
 * binds the paying callbacks to events; AnimateIn raises the base payment and brings in the panel,
 * the offer and the late no-thanks button. A successful offer with a bigger reward raises the
 * extra payment and completes after a pause; no-thanks, or an offer with nothing more to give,
 * completes at once. Tweens are found by the object they animate, so steps that reverse an
 * animation first kill the one in progress.
 */
#include "UI/RewardControl/RewardControl.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiGroup.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Framework/UI/ZorvButton.h"
#include "UI/ComplexButton/ButtonContainerBase.h"
#include "UI/ComplexButton/ComplexButton.h"
#include "UI/Fades/UiFades.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <cmath>

#include <fmt/format.h>

REGISTER_COMPONENT(RewardControl, Component);

using namespace ZorvTools::Extensions;

namespace {
/// The offer's pulse while it waits: scale amplitude, and seconds a step.
constexpr float PulseStrength = 0.03f;
constexpr float PulseStep = 0.18f;
/// Seconds after the offer before the player may leave without it.
constexpr float NoThanksDelay = 3.0f;
/// Seconds between a paid offer and the end of the interaction.
constexpr float CompleteAfterPaid = 0.7f;
/// Seconds between the hides of the control's parts.
constexpr float HideStagger = 0.07f;
} // namespace

void RewardControl::Describe(Fields<RewardControl>& fields) {
    fields.Add("_rootPanel", &RewardControl::_rootPanel);
    fields.Add("_rewardPanel", &RewardControl::_rewardPanel);
    fields.Add("_rewardValue", &RewardControl::_rewardValue);
    fields.Add("_tipsValue", &RewardControl::_tipsValue);
    fields.Add("_multiplierPanel", &RewardControl::_multiplierPanel);
    fields.Add("_multiplier", &RewardControl::_multiplier);
    fields.Add("_bigRewardValue", &RewardControl::_bigRewardValue);
    fields.Add("_rewardButton", &RewardControl::_rewardButton);
    fields.Add("_rewardButtonRoot", &RewardControl::_rewardButtonRoot);
    fields.Add("_noThanksButton", &RewardControl::_noThanksButton);
    fields.Add("_noThanksText", &RewardControl::_noThanksText);
}

// A value counts as whole only when truncating changes nothing; others are rounded to one decimal,
// so 1.96 reads "X2.0" and not "X2".
std::string RewardControl::MultiplierLabel(float multiplier) {
    if (multiplier == std::trunc(multiplier))
        return fmt::format("X{}", static_cast<long long>(multiplier));
    return fmt::format("X{:.1f}", multiplier);
}

void RewardControl::Init(const Input& input) {
    _reward = input.MoneyReward;
    _rewardValue->SetText(std::to_string(_reward));
    if (Text* tips = _tipsValue.Get())
        tips->Owner().SetActive(false);
    if (input.Multiplier != 0) {
        std::string label = MultiplierLabel(input.Multiplier);
        for (const auto& text : _multiplier)
            if (Text* live = text.Get())
                live->SetText(label);
    } else {
        for (const auto& panel : _multiplierPanel)
            if (SceneObject* live = panel.Get())
                live->SetActive(false);
    }
    _bigReward = input.MultipliedReward;
    for (const auto& text : _bigRewardValue)
        if (Text* live = text.Get())
            live->SetText(std::to_string(_bigReward));

    _rewardButton->Initialize(AdsPlacement);
    // Old handlers are removed before adding, so a repeated Init does not make one press count
    // twice.
    _rewardButton->UseCompleted.RemoveAll(this);
    _rewardButton->UseCompleted.Add(this, &RewardControl::OnRewardButtonUsed);
    _noThanksButton->OnClick().RemoveAll(this);
    _noThanksButton->OnClick().Add(this, &RewardControl::CompleteInteraction);

    GetBaseReward.RemoveAll(this);
    GetExtraReward.RemoveAll(this);
    // An empty std::function throws when called, so only callbacks that are set get bound.
    if (input.GetBaseReward)
        GetBaseReward.Add(this, [pay = input.GetBaseReward](float landed) { pay(landed); });
    if (input.GetExtraReward)
        GetExtraReward.Add(this, [pay = input.GetExtraReward] { pay(); });
}

// Each part starts a little after the one before. With delay 0.5 and a base reward, the panel
// starts at 0.6 and lands at 1.2, the offer starts at 0.7 and the no-thanks fade at 3.7. Without a
// base reward the offer starts at 0.6 and no base payment is raised.
void RewardControl::AnimateIn(float delay) {
    float d = delay;
    if (_reward != 0) {
        _rewardPanel->Owner().SetActive(true);
        d = delay + 0.1f;
        DOShow(FadeOf(*_rewardPanel), ShiftBottom, Duration, ShowEase, d);
        // Raised now, not on landing; the argument tells the payer how long to wait to match the
        // panel's arrival.
        GetBaseReward.Raise(d + Duration);
    }
    d += 0.1f;

    ComplexButton& offer = *_rewardButton;
    // After HideImmediate the offer is switched off; without this it would never come back.
    offer.Owner().SetActive(true);
    Ref<Transform> pulsing = _rewardButtonRoot;
    // The pulse starts only once the slide has completed, and is skipped if the root is gone by
    // then.
    DOShow(FadeOf(offer, offer), ShiftBottom, Duration, ShowEase, d).first.OnComplete([pulsing] {
        if (Transform* root = pulsing.Get())
            DOBounceInfinite(*root, PulseStrength, PulseStep);
    });

    ZorvTools::UI::ZorvButton& noThanks = *_noThanksButton;
    // With no bigger reward there is nothing to decline, so the offer button is the only way on.
    noThanks.Owner().SetActive(_bigReward > 0);
    if (_bigReward > 0) {
        noThanks.SetAlpha(0.0f);
        // Stays off until the fade starts, or the player could press a button that is still
        // invisible.
        noThanks.SetInteractable(false);
        Ref<ZorvTools::UI::ZorvButton> button(&noThanks);
        Tweens::To(
            &noThanks, [button] { return button->Alpha(); }, [button](float a) { button->SetAlpha(a); }, 1.0f, Duration)
            .SetEase(ShowEase)
            .SetDelay(d + NoThanksDelay)
            .OnStart([button] {
                if (auto* live = button.Get())
                    live->SetInteractable(true);
            });
    }
}

void RewardControl::OnRewardButtonUsed(ComplexButton&, ButtonContainerBase&, bool success) {
    // A failed use changes nothing, so the offer and the no-thanks button stay as they were.
    if (!success)
        return;
    if (_bigReward <= 0) {
        InteractionCompleted.Raise();
        return;
    }
    GetExtraReward.Raise();

    ZorvTools::UI::ZorvButton& noThanks = *_noThanksButton;
    // No-thanks is shut off at once, because a press during the pause below would raise
    // InteractionCompleted a second time.
    noThanks.SetInteractable(false);
    // This also ends a fade-in that is still waiting out its delay; its OnStart would make the
    // button pressable again.
    Tweens::Kill(&noThanks);
    Ref<ZorvTools::UI::ZorvButton> button(&noThanks);
    Tweens::To(
        &noThanks, [button] { return button->Alpha(); }, [button](float a) { button->SetAlpha(a); }, 0.0f, Duration)
        .SetEase(HideEase);

    if (Transform* root = _rewardButtonRoot.Get()) {
        Tweens::Kill(root);
        // The pulse can be stopped at any point of its swing, so the scale is put back to 1 before
        // the offer slides out.
        root->SetLocalScale(Vector3(1.0f));
    }
    ComplexButton& offer = *_rewardButton;
    offer.SetInteractable(false);
    Tweens::Kill(&offer);
    DOHide(FadeOf(offer, offer), ShiftBottom, Duration, HideEase);
    // The 0.7 second pause outlasts the 0.6 second hide, so the offer is gone before the
    // interaction ends.
    Quib::Extensions::Delayed(
        *this, [this] { CompleteInteraction(); }, CompleteAfterPaid);
}

// Only parts that are still active are hidden, and the offer and the panel each add one stagger.
// With delay 0.2 and all three active they start at 0.2, 0.27 and 0.34, and 0.34 is returned; that
// last hide still needs Duration to finish. With nothing active the delay comes back unchanged.
float RewardControl::AnimateOut(float delay) {
    ZorvTools::UI::ZorvButton& noThanks = *_noThanksButton;
    ComplexButton& offer = *_rewardButton;
    // Killed whether or not the parts are active, so no delayed fade-in or pulse works against the
    // hides.
    Tweens::Kill(&noThanks);
    if (Transform* root = _rewardButtonRoot.Get())
        Tweens::Kill(root);
    Tweens::Kill(&offer);

    if (noThanks.Owner().ActiveSelf()) {
        Ref<ZorvTools::UI::ZorvButton> button(&noThanks);
        Tweens::To(
            &noThanks, [button] { return button->Alpha(); }, [button](float a) { button->SetAlpha(a); }, 0.0f, Duration)
            .SetEase(HideEase)
            .SetDelay(delay);
    }
    if (offer.Owner().ActiveSelf()) {
        delay += HideStagger;
        DOHide(FadeOf(offer, offer), ShiftBottom, Duration, HideEase, delay);
    }
    if (_rewardPanel->Owner().ActiveSelf()) {
        delay += HideStagger;
        DOHide(FadeOf(*_rewardPanel), ShiftBottom, Duration, HideEase, delay);
    }
    return delay;
}

void RewardControl::HideImmediate() {
    _rewardButton->Owner().SetActive(false);
    _rewardPanel->Owner().SetActive(false);
    _noThanksButton->Owner().SetActive(false);
}

void RewardControl::CompleteInteraction() {
    InteractionCompleted.Raise();
}

Vector3 RewardControl::RewardTextPosition() const {
    return _rewardValue->GetTransform().Position();
}

bool RewardControl::IsInteractable() const {
    if (!_rootPanel->Interactable())
        return false;
    const ZorvTools::UI::ZorvButton* noThanks = _noThanksButton.Get();
    // Being active in the hierarchy also covers a switched-off parent, and no-thanks does not
    // count while it waits for its late fade-in.
    bool canLeave = noThanks && noThanks->Owner().ActiveInHierarchy() && noThanks->Interactable();
    const ComplexButton* offer = _rewardButton.Get();
    return canLeave || (offer && offer->Owner().ActiveInHierarchy() && offer->Interactable());
}

void RewardControl::SetIsInteractable(bool interactable) {
    _rootPanel->SetInteractable(interactable);
}

// The fades use their button directly in getters and setters, so they must end before it goes. The
// casts give the different types one common pointer type for the list.
void RewardControl::OnDestroy() {
    for (const Object* target :
         {static_cast<const Object*>(_noThanksButton.Get()), static_cast<const Object*>(_rewardButton.Get()),
          static_cast<const Object*>(_rewardButtonRoot.Get()), static_cast<const Object*>(_rewardPanel.Get())})
        if (target)
            Tweens::Kill(target);
}
