/*
 * Shows the day and one of two views: the general one with the start button, or a rewarded offer
 * with a late refusal. OnLoaded wires the buttons once and then calls UpdateViewWith, which can be
 * called again with a new input while the screen is open. Choices go out through callbacks stored
 * from the latest input. Starting a level or entering the metagame also closes the screen, whereas
 * the store and a plain refusal leave it open.
 */
#include "Screens/StartScreen/StartScreen.h"

#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Content/Resources.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Text/Text.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Framework/Localization/LocalizedTextExtensions.h"
#include "Framework/UI/ZorvButton.h"
#include "UI/ComplexButton/ComplexButton.h"
#include "UI/Effects/VipBackground.h"
#include "UI/Fades/UiFades.h"

REGISTER_COMPONENT(StartScreen::ScreenBase, Component);
REGISTER_COMPONENT(StartScreen, StartScreen::ScreenBase);

using namespace ZorvTools::Extensions;
using ZorvTools::UI::ZorvButton;

namespace {
/// Seconds.
constexpr float DayDelay = 0.4f;
constexpr float ViewDelay = 0.3f;
constexpr float BackgroundShow = 0.4f;
constexpr float BackgroundHide = 0.3f;
constexpr float BackgroundHideOnSkip = 0.5f;
constexpr float NoButtonDelay = 2.0f;
constexpr float ButtonStagger = 0.05f;
/// The start buttons' pulse while the offer waits: scale amplitude, and seconds a step.
constexpr float PulseStrength = 0.03f;
constexpr float PulseStep = 0.18f;

void SetAlphaOf(ZorvButton& button, float alpha) {
    button.SetAlpha(alpha);
}
} // namespace

void StartScreen::Describe(Fields<StartScreen>& fields) {
    fields.Add("_vipBackgroundAsset", &StartScreen::_vipBackgroundAsset);
    fields.Add("_startButtonsRoot", &StartScreen::_startButtonsRoot);
    fields.Add("_startButton", &StartScreen::_startButton);
    fields.Add("_startButtonSide", &StartScreen::_startButtonSide);
    fields.Add("_startButtonTop", &StartScreen::_startButtonTop);
    fields.Add("_startButtonText", &StartScreen::_startButtonText);
    fields.Add("_rewardedVideoButton", &StartScreen::_rewardedVideoButton);
    fields.Add("_rewardedVideoButtonSide", &StartScreen::_rewardedVideoButtonSide);
    fields.Add("_rewardedVideoButtonTop", &StartScreen::_rewardedVideoButtonTop);
    fields.Add("_rewardedVideoText", &StartScreen::_rewardedVideoText);
    fields.Add("_noButton", &StartScreen::_noButton);
    fields.Add("_storeButton", &StartScreen::_storeButton);
    fields.Add("_metagameButton", &StartScreen::_metagameButton);
    fields.Add("_levelGroup", &StartScreen::_levelGroup);
    fields.Add("_levelText", &StartScreen::_levelText);
}

void StartScreen::OnLoaded(Input input) {
    _startButton->OnClick().Add(this, &StartScreen::OnStartClicked);
    _noButton->OnClick().Add(this, &StartScreen::OnNoClicked);
    _storeButton->OnClick().Add(this, &StartScreen::OnStoreClicked);
    _metagameButton->OnClick().Add(this, &StartScreen::OnMetagameClicked);
    _rewardedVideoButton->Initialize(AdsPlacement);
    _rewardedVideoButton->UseCompleted.Add(this, &StartScreen::OnRewardedVideoUsed);
    // The original colours are saved before UpdateViewWith runs, since a VIP input may repaint the
    // button.
    if (UiImage* side = _startButtonSide.Get())
        _startSideColor = side->GetColor();
    if (UiImage* top = _startButtonTop.Get())
        _startTopColor = top->GetColor();

    const GameSettings* settings = GameSettings::Instance();
    // Lifting belongs here and not in UpdateViewWith, where each further update would raise the
    // controls again.
    if (settings && settings->IsBannerActive()) {
        LiftBy(_noButton->GetTransform(), BannerLift);
        LiftBy(_rewardedVideoButton->GetTransform(), BannerLift);
    }
    // Reads the input by reference, so it has to come before the move into the base class.
    UpdateViewWith(input);
    Unscaled(DOShow(FadeOf(*_levelGroup), ShiftTop, InDuration, InEase, DayDelay));
    ScreenBase::OnLoaded(std::move(input));
}

// Stores the new input's flags and callbacks, recolours the start button, and then replays the
// entrance of the matching view. It must leave nothing behind from the previous input, because an
// ordinary order can follow a VIP one on the same screen.
void StartScreen::UpdateViewWith(const Input& input) {
    _levelText->SetText(ToLocalizedUpper(LocalizationHelper::GetLocalizedString("day", input.Day + 1), true));
    _isVip = input.IsVip;
    _showStoreButton = input.ShowStoreButton;
    _showMetagameButton = input.ShowMetagameButton;

    UiImage* side = _startButtonSide.Get();
    UiImage* top = _startButtonTop.Get();
    if (_isVip) {
        // With no offer, the start button itself begins the VIP level, so it borrows the rewarded
        // button's colours.
        if (!input.OfferRewardedVideo) {
            if (side && _rewardedVideoButtonSide.Get())
                side->SetColor(_rewardedVideoButtonSide->GetColor());
            if (top && _rewardedVideoButtonTop.Get())
                top->SetColor(_rewardedVideoButtonTop->GetColor());
        }
        // The backdrop is created on the first VIP input and reused afterwards; an empty asset
        // name means none. It starts hidden so that the view's Show call can bring it in.
        if (!_vipBackground.Get() && !_vipBackgroundAsset.empty()) {
            SceneObject& background = Resources::Instantiate(_vipBackgroundAsset, {&GetTransform()});
            background.GetTransform().SetAsFirstSibling();
            _vipBackground = background.GetComponent<VipBackground>();
            if (VipBackground* live = _vipBackground.Get())
                live->HideImmediate();
        }
    } else {
        // A VIP order leaves its colours on the start button; an ordinary one takes its own back.
        if (side)
            side->SetColor(_startSideColor);
        if (top)
            top->SetColor(_startTopColor);
        if (VipBackground* background = _vipBackground.Get())
            background->Hide(BackgroundHide);
    }

    // Replaces the callbacks, so later clicks report to the newest input.
    _vipSkipped = input.VipSkipped;
    _startClicked = input.StartClicked;
    _storeClicked = input.StoreClicked;
    _metagameClicked = input.MetagameClicked;

    // A caption given by the input wins even on a VIP order; otherwise the VIP flag picks the key.
    // The same text goes on the start button and the rewarded one.
    std::string caption = !input.ButtonText.empty() ? input.ButtonText
                          : _isVip                  ? LocalizationHelper::GetLocalizedString("vip")
                                                    : LocalizationHelper::GetLocalizedString("start");
    caption = ToLocalizedUpper(caption, true);
    _startButtonText->SetText(caption);
    for (const auto& text : _rewardedVideoText)
        if (Text* live = text.Get())
            live->SetText(caption);

    // Neither view ends an earlier pulse, and the offer view overwrites its handle, so it has to
    // be stopped before either is shown.
    StopPulse();
    if (input.OfferRewardedVideo)
        ShowRewardedVideoOfferView(ViewDelay);
    else
        ShowGeneralView(ViewDelay);
}

// Killing the pulse can leave the root at any scale within it, so the scale is set back to 1.
void StartScreen::StopPulse() {
    TryKill(_rewardedVideoBounce);
    if (Transform* root = _startButtonsRoot.Get())
        root->SetLocalScale(Vector3(1.0f));
}

// Replays a button's entrance, dropping any tween still running on it. With interactableAfter the
// button accepts clicks once its fade completes; otherwise its interactable state is left alone.
// The callback holds a Ref because the button may be gone by then.
void StartScreen::ShowButton(ZorvButton& button, float delay, bool interactableAfter) {
    Tweens::Kill(&button);
    auto [move, fade] = Unscaled(DOShow(FadeOf(button, button), ShiftBottom, InDuration, InEase, delay));
    if (interactableAfter) {
        Ref<ZorvButton> ref(&button);
        fade.OnComplete([ref] {
            if (ZorvButton* live = ref.Get())
                live->SetInteractable(true);
        });
    }
}

void StartScreen::ShowGeneralView(float delay) {
    _startButton->Owner().SetActive(true);
    _rewardedVideoButton->Owner().SetActive(false);
    _noButton->Owner().SetActive(false);
    _storeButton->Owner().SetActive(_showStoreButton);
    _metagameButton->Owner().SetActive(_showMetagameButton);

    // Interaction is restored here because OnNoClicked switches it off on this button.
    ShowButton(*_startButton, delay, true);
    // The stagger runs around the start button: with a delay of 0.3 s, the store begins at 0.25 s,
    // start at 0.3 s and metagame at 0.35 s.
    if (_showStoreButton)
        ShowButton(*_storeButton, delay - ButtonStagger, false);
    if (_showMetagameButton)
        ShowButton(*_metagameButton, delay + ButtonStagger, false);
    if (VipBackground* background = _vipBackground.Get(); background && _isVip)
        background->Show(BackgroundShow);
}

// Replaces the ordinary buttons with the pulsing offer. The refusal button is hidden at first and
// comes in later on its own.
void StartScreen::ShowRewardedVideoOfferView(float delay) {
    _startButton->Owner().SetActive(false);
    _noButton->Owner().SetActive(false);
    _storeButton->Owner().SetActive(false);
    _metagameButton->Owner().SetActive(false);
    ComplexButton& offer = *_rewardedVideoButton;
    offer.Owner().SetActive(true);

    if (Transform* root = _startButtonsRoot.Get())
        _rewardedVideoBounce = DOBounceInfinite(*root, PulseStrength, PulseStep).SetUpdate(true);
    Tweens::Kill(&offer);
    Unscaled(DOShow(FadeOf(offer, offer), ShiftBottom, InDuration, InEase, delay));
    if (VipBackground* background = _vipBackground.Get(); background && _isVip)
        background->Show(BackgroundShow);

    // The button stays inactive through the 2 s delay and is activated when the tween starts. The
    // fade then takes Duration, 0.6 s, so it is fully visible after about 2.6 s.
    ZorvButton& no = *_noButton;
    Tweens::Kill(&no);
    SetAlphaOf(no, 0.0f);
    Ref<ZorvButton> ref(&no);
    Tweens::To(
        &no, [ref] { return ref->Alpha(); }, [ref](float a) { ref->SetAlpha(a); }, 1.0f, Duration)
        .SetDelay(NoButtonDelay)
        .SetUpdate(true)
        .OnStart([ref] {
            if (ZorvButton* live = ref.Get())
                live->Owner().SetActive(true);
        });
}

// Buttons are locked before the callback runs, so a second click cannot report another choice
// while the screen closes.
void StartScreen::OnStartClicked() {
    for (const auto& button : {_startButton, _metagameButton, _storeButton, _noButton})
        if (ZorvButton* live = button.Get())
            live->SetInteractable(false);
    if (_startClicked)
        _startClicked();
    Close();
}

// Shared by the free VIP level and the completed rewarded use. The flag keeps the two from
// starting the level twice; an ordinary start click does not set it.
void StartScreen::StartVipLevel() {
    if (_isLevelStarting)
        return;
    _isLevelStarting = true;
    OnStartClicked();
}

void StartScreen::OnNoClicked() {
    GameSaveData& save = GameSaveData::Instance();
    const GameSettings* settings = GameSettings::Instance();
    // Needs an unused gift and settings that allow it; missing settings mean an ordinary refusal.
    if (!save.IsFreeVipConsumed() && settings && settings->FreeVipOnDecline()) {
        // The first decline is answered with the VIP level for free, once.
        save.SetIsFreeVipConsumed(true);
        StartVipLevel();
        return;
    }
    // An ordinary refusal removes the offer but keeps the screen open. The VipSkipped callback is
    // told last, when IsVip already reads false, and may call UpdateViewWith to show the next
    // order.
    _rewardedVideoButton->Owner().SetActive(false);
    _noButton->Owner().SetActive(false);
    _startButton->SetInteractable(false);
    if (VipBackground* background = _vipBackground.Get())
        background->Hide(BackgroundHideOnSkip);
    _isVip = false;
    if (_vipSkipped)
        _vipSkipped();
}

void StartScreen::OnStoreClicked() {
    if (_storeClicked)
        _storeClicked();
}

// Unlike the store, this closes the screen after reporting.
void StartScreen::OnMetagameClicked() {
    if (_metagameClicked)
        _metagameClicked();
    Close();
}

// An unsuccessful use changes nothing, so the offer stays up.
void StartScreen::OnRewardedVideoUsed(ComplexButton&, ButtonContainerBase&, bool success) {
    if (success)
        StartVipLevel();
}

// Slides the pieces out and reports to the base class when they are gone. The flag makes further
// calls do nothing, for instance when several buttons lead here.
void StartScreen::Close(std::monostate result) {
    if (_isClosing)
        return;
    _isClosing = true;
    ClosingStarted();

    const Object* pieces[] = {
        _startButton.Get(), _rewardedVideoButton.Get(), _storeButton.Get(),     _metagameButton.Get(),
        _noButton.Get(),    _levelGroup.Get(),          _startButtonsRoot.Get()};
    // Stops entrances still under way. Closing within the first 2 s would otherwise let the
    // delayed refusal button appear during the exit.
    for (const Object* piece : pieces)
        if (piece)
            Tweens::Kill(piece);
    // Runs after the kills so that the root's scale is reset and the pieces leave at normal size.
    StopPulse();
    if (VipBackground* background = _vipBackground.Get())
        background->Hide(BackgroundHide);

    Unscaled(DOHide(FadeOf(*_startButton, *_startButton), ShiftTop, OutDuration, OutEase));
    Unscaled(DOHide(FadeOf(*_rewardedVideoButton, *_rewardedVideoButton), ShiftTop, OutDuration, OutEase));
    Unscaled(DOHide(FadeOf(*_storeButton, *_storeButton), ShiftTop, OutDuration, OutEase));
    Unscaled(DOHide(FadeOf(*_metagameButton, *_metagameButton), ShiftTop, OutDuration, OutEase));
    // The level group is shown in both views, so its fade carries the completion; the base close
    // follows after 0.3 s.
    auto [move, fade] = Unscaled(DOHide(FadeOf(*_levelGroup), ShiftTop, OutDuration, OutEase));
    fade.OnComplete([this, result] { ScreenBase::Close(result); });
}

// Kills the tweens first, since the closing callback captures this, and then destroys the backdrop
// the screen created.
void StartScreen::OnDestroy() {
    const Object* pieces[] = {
        _startButton.Get(), _rewardedVideoButton.Get(), _storeButton.Get(),     _metagameButton.Get(),
        _noButton.Get(),    _levelGroup.Get(),          _startButtonsRoot.Get()};
    for (const Object* piece : pieces)
        if (piece)
            Tweens::Kill(piece);
    if (VipBackground* background = _vipBackground.Get())
        World::Current().Destroy(background->Owner());
}
