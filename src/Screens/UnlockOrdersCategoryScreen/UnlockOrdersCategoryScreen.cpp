/*
 * Fills a result screen from its input, animates its pieces in, and takes them out again before
 * the screen really closes. OnLoaded sets up the gift or the announcer together with the reward,
 * then hands over to AnimateIn; the reward's InteractionCompleted or an accepted back button leads
 * to Close. ScreenBase::Close runs only after the _back group has faded out. _giftProgress and
 * _hasReward carry the input over to the animations, and _isClosing stops a second close and a
 * late fill callback.
 */
#include "Screens/UnlockOrdersCategoryScreen/UnlockOrdersCategoryScreen.h"

#include "Engine/Core/RunState.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Text/Text.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Screens/RewardScreens.h"
#include "UI/Announcers/Announcer.h"
#include "UI/Fades/UiFades.h"
#include "UI/Gifts/OrdersCategoryGiftControl.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_COMPONENT(UnlockOrdersCategoryScreen::ScreenBase, Component);
REGISTER_COMPONENT(UnlockOrdersCategoryScreen, UnlockOrdersCategoryScreen::ScreenBase);

using namespace ZorvTools::Extensions;

namespace {
/// Seconds.
constexpr float Stagger = 0.1f;
constexpr float GiftScale = 0.4f;
constexpr float FillDelay = 0.7f;
constexpr float FillDuration = 0.5f;

// Kept outside the screen object so that the position can still be asked for when no screen
// exists; OnLoaded writes it only for a screen with a reward.
RunStatic<Vector3> lastRewardPosition;
} // namespace

void UnlockOrdersCategoryScreen::Describe(Fields<UnlockOrdersCategoryScreen>& fields) {
    fields.Add("_back", &UnlockOrdersCategoryScreen::_back);
    fields.Add("_itemTitle", &UnlockOrdersCategoryScreen::_itemTitle);
    fields.Add("_percentText", &UnlockOrdersCategoryScreen::_percentText);
    fields.Add("_giftControl", &UnlockOrdersCategoryScreen::_giftControl);
    fields.Add("_announcer", &UnlockOrdersCategoryScreen::_announcer);
    fields.Add("_rewardControl", &UnlockOrdersCategoryScreen::_rewardControl);
}

Vector3 UnlockOrdersCategoryScreen::GetRewardControlPosition() {
    return RewardScreens::TrackRewardPosition<UnlockOrdersCategoryScreen>(*lastRewardPosition);
}

void UnlockOrdersCategoryScreen::OnLoaded(Input input) {
    OrdersCategoryGiftControl& gift = *_giftControl;
    gift.SetOrdersCategory(input.Category);
    gift.SetProgress(input.Progress);
    // May pass 1: a start of 0.8 plus 0.3 gives 1.1, which AnimateIn counts as complete and clamps
    // to 1 for the fill.
    _giftProgress = input.Progress + input.ProgressIncrease;
    RewardControl& reward = *_rewardControl;
    _hasReward = input.Reward.has_value();
    if (_hasReward) {
        reward.Init(*input.Reward);
        *lastRewardPosition = reward.RewardTextPosition();
    } else {
        reward.Owner().SetActive(false);
    }

    gift.Owner().SetActive(input.ShowProgress);
    _itemTitle->Owner().SetActive(input.ShowProgress);
    _percentText->Owner().SetActive(input.ShowProgress);
    _announcer->Owner().SetActive(!input.ShowProgress);
    reward.InteractionCompleted.Add(this, [this] { Close(); });

    RewardScreens::LiftAboveBanner(reward, BannerLift);
    ScreenBase::OnLoaded(input);
    AnimateIn(input.ShowProgress);
}

void UnlockOrdersCategoryScreen::AnimateIn(bool showProgress) {
    UiGroup& back = *_back;
    back.SetAlpha(0.0f);
    FadeTarget backFade = FadeOf(back);
    Unscaled(Tweens::To(&back, backFade.alpha, backFade.setAlpha, 1.0f, Duration).SetEase(FadeInEase));
    RewardControl& reward = *_rewardControl;

    if (!showProgress) {
        // The delayed call holds a Ref and looks it up again, because the announcer may be gone by
        // the time it runs.
        Ref<Announcer> announcer = _announcer;
        Quib::Extensions::Delayed(
            *this,
            [announcer] {
                if (Announcer* live = announcer.Get())
                    live->ShowGoodInfinite();
            },
            Stagger);
        if (_hasReward)
            reward.AnimateIn(0.0f);
        return;
    }

    Unscaled(DOShow(FadeOf(*_percentText), ShiftTop, Duration, ShowEase));
    Unscaled(DOShow(FadeOf(*_itemTitle), ShiftTop, Duration, ShowEase, Stagger));
    // 0.75 + 0.25 completes the gift and holds the reward back until the fill ends; 0.5 + 0.25
    // does not, so the reward comes in beside the gift.
    bool completes = _giftProgress >= 1.0f;
    if (!completes) {
        if (_hasReward)
            reward.AnimateIn(Stagger);
    } else {
        // The reward waits for the gift's reveal; nothing may be pressed meanwhile.
        SetInputActive(false);
        reward.HideImmediate();
    }
    OrdersCategoryGiftControl& gift = *_giftControl;
    Transform& giftTransform = gift.GetTransform();
    giftTransform.SetLocalScale(Vector3(0.0f));
    Unscaled(TweenScale(giftTransform, 1.0f, GiftScale).SetEase(ShowEase).SetDelay(Stagger));
    gift.SetProgressWithAnimation(std::min(_giftProgress, 1.0f), FillDelay, FillDuration, [this, completes] {
        // Without this check a fill that ends during closing would switch input back on and bring
        // the reward in again.
        if (_isClosing)
            return;
        SetInputActive(true);
        if (completes && _hasReward)
            _rewardControl->AnimateIn(0.0f);
    });
}

void UnlockOrdersCategoryScreen::Close(std::monostate result) {
    if (_isClosing)
        return;
    _isClosing = true;
    ClosingStarted();
    OrdersCategoryGiftControl& gift = *_giftControl;
    Tweens::Kill(&gift);
    if (_itemTitle->Owner().ActiveSelf())
        Unscaled(DOHide(FadeOf(*_itemTitle), ShiftTop, Duration, HideEase));
    if (_percentText->Owner().ActiveSelf())
        Unscaled(DOHide(FadeOf(*_percentText), ShiftTop, Duration, HideEase, Stagger));
    if (gift.Owner().ActiveSelf()) {
        // The scale tween is bound to the transform, not to the control, so killing the gift's own
        // tweens above does not stop it.
        Tweens::Kill(&gift.GetTransform());
        Unscaled(TweenScale(gift.GetTransform(), 0.0f, GiftScale).SetEase(HideEase).SetDelay(Stagger));
    }
    if (Announcer* shown = _announcer.Get(); shown && shown->Owner().ActiveSelf()) {
        Ref<Announcer> announcer = shown;
        Quib::Extensions::Delayed(
            *this,
            [announcer] {
                if (Announcer* live = announcer.Get())
                    live->Hide();
            },
            Stagger);
    }
    // The value AnimateOut returns becomes the delay of the _back fade, whose end closes the
    // screen; without an active reward the fade starts at once.
    float delay = _rewardControl->Owner().ActiveSelf() ? _rewardControl->AnimateOut(Stagger) : 0.0f;

    UiGroup& back = *_back;
    FadeTarget backFade = FadeOf(back);
    Tweens::Kill(&back);
    Unscaled(Tweens::To(&back, backFade.alpha, backFade.setAlpha, 0.0f, Duration))
        .SetEase(FadeOutEase)
        .SetDelay(delay)
        .OnComplete([this, result] { ScreenBase::Close(result); });
}

void UnlockOrdersCategoryScreen::OnBackButtonPressed(ZorvTools::IBackButtonPressedEventArgs& args) {
    if (RewardScreens::TakeBackButton(args, _rootGroup.Get(), _rewardControl.Get()))
        Close();
}

void UnlockOrdersCategoryScreen::OnDestroy() {
    // The closing tween of _back calls into this screen, so it must not outlive it; pieces already
    // gone are skipped.
    const Object* pieces[] = {_back.Get(), _itemTitle.Get(), _percentText.Get(), _giftControl.Get()};
    for (const Object* piece : pieces)
        if (piece)
            Tweens::Kill(piece);
    if (OrdersCategoryGiftControl* gift = _giftControl.Get())
        Tweens::Kill(&gift->GetTransform());
}
