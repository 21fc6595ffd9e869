/*
 * Connects the in-level display to the game: pause button, target counters, banner layout,
 * currency counters, vignette and progress bar. Level start and end pass through InitForGameplay
 * and DeinitGameplay, which share one delayed routine, so the latest call decides whether counters
 * appear. The progress bar keeps a visibility flag and a desired position apart from its tweens,
 * so showing, hiding and moving may come in any order. Delayed callbacks hold Refs, because the
 * display may be gone when they run.
 */
#include "UI/Hud/QuillHudManager.h"

#include "Data/Settings/GameSettings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Items/Boxes/TargetBox.h"
#include "UI/Announcers/UIEmojiAnnouncer.h"
#include "UI/Effects/FlyingCurrencyFx.h"
#include "UI/Hud/IHudPauseFlow.h"

using namespace ZorvTools::UI;
using namespace ZorvTools::Extensions;

REGISTER_COMPONENT(QuillHudManager, ZorvTools::UI::HudManager);

namespace {

constexpr float HitBounceScale = 0.9f;
constexpr float HitBounceTime = 0.15f; ///< seconds

/// Moves the rectangle's lower-left corner to offset from its lower-left anchor, keeping the upper-right corner.
void SetLowerLeftOffset(UiRect& rect, Vector2 offset) {
    const Vector2 pivot = rect.Pivot();
    const Vector2 size = rect.SizeDelta();
    // The upper-right corner is worked out first, since size and position both change below. On
    // one axis with pivot 0.5, position 0 and size 50, that edge is at 25; an offset of 10 gives
    // size 15 and position 17.5, and 17.5 + 7.5 is 25 again.
    const Vector2 upperRight = rect.AnchoredPosition() + size * (Vector2(1) - pivot);
    const Vector2 newSize = upperRight - offset;
    rect.SetSizeDelta(newSize);
    rect.SetAnchoredPosition(offset + newSize * pivot);
}

// The bar itself is the tag, which is what lets Tweens::Kill(bar) stop a running show or hide.
FadeTarget FadeOf(ProgressBar& bar) {
    Ref<ProgressBar> ref = &bar;
    return FadeTarget{bar, bar.GetTransform(), [ref] { return ref.Get() ? ref->Alpha() : 0.0f; },
                      [ref](float alpha) {
                          if (ProgressBar* live = ref.Get())
                              live->SetAlpha(alpha);
                      }};
}

// Prefers the rectangle the bar names and falls back to its own transform; nullptr when that isn't
// a UiRect, so callers check.
UiRect* BarRect(ProgressBar& bar) {
    if (Ref<UiRect> rect = bar.RectTransform())
        return rect.Get();
    return dynamic_cast<UiRect*>(&bar.GetTransform());
}

} // namespace

void QuillHudManager::Describe(Fields<QuillHudManager>& fields) {
    fields.Add("_pauseButton", &QuillHudManager::_pauseButton);
    fields.Add("_metaEditButton", &QuillHudManager::_metaEditButton);
    fields.Add("_containersCountersManager", &QuillHudManager::_containersCountersManager);
    fields.Add("_announcer", &QuillHudManager::_announcer);
    fields.Add("_bottleProgressBar", &QuillHudManager::_bottleProgressBar);
    fields.Add("_menuBoard", &QuillHudManager::_menuBoard);
    fields.Add("_tipAnnouncerBase", &QuillHudManager::_tipAnnouncerBase);
    fields.Add("_confetti", &QuillHudManager::_confetti);
    fields.Add("_textBubble", &QuillHudManager::_textBubble);
    fields.Add("_iconBubble", &QuillHudManager::_iconBubble);
}

void QuillHudManager::OnCreate() {
    HudManager::OnCreate();
    if (ZorvButton* pause = _pauseButton.Get())
        pause->OnClick().Add(this, &QuillHudManager::OnPauseClicked);
    // The designed position is recorded before anything moves the bar, as
    // ResetProgressBarAnchoredPosition returns to it.
    if (ProgressBar* bar = _bottleProgressBar.Get())
        if (UiRect* rect = BarRect(*bar))
            _progressBarDefaultPosition = rect->AnchoredPosition();
    _progressBarDesiredPosition = _progressBarDefaultPosition;
    IEmojiAnnouncer::SetCurrent(this);
}

void QuillHudManager::OnDestroy() {
    // Cleared only while it is still this display, so a successor that has already registered
    // stays current.
    if (IEmojiAnnouncer::Current() == this)
        IEmojiAnnouncer::SetCurrent(nullptr);
    if (ProgressBar* bar = _bottleProgressBar.Get())
        Tweens::Kill(bar);
    HudManager::OnDestroy();
}

void QuillHudManager::OnPauseClicked() {
    IHudPauseFlow* flow = IHudPauseFlow::Current();
    if (!flow)
        return;
    // Disabled before the screen opens, so a second click can't open another and a callback that
    // came at once would still end with the button enabled.
    _pauseButton->SetInteractable(false);
    Ref<QuillHudManager> self = this;
    flow->ShowOptions([self](bool isRestart) {
        if (QuillHudManager* hud = self.Get())
            if (ZorvButton* pause = hud->_pauseButton.Get())
                pause->SetInteractable(true);
        // The flow is looked up again, as it may have been replaced or removed while the options
        // were open.
        if (isRestart)
            if (IHudPauseFlow* current = IHudPauseFlow::Current())
                current->AbortLevel();
    });
}

void QuillHudManager::StopCountersInit() {
    StopRoutine(_countersInit);
    _countersInit = {};
}

void QuillHudManager::InitForGameplay(UIContainerType containerType, std::vector<TargetBox*> boxes, bool reinit,
                                      float delay) {
    // Cancels a build still waiting in its delay, even when containerType is None, so an outdated
    // set of boxes never appears.
    StopCountersInit();
    if (containerType == UIContainerType::None)
        return;
    // Boxes may be destroyed during the delay; plain pointers would then dangle, while Refs let
    // InitCounters drop the missing ones.
    std::vector<Ref<TargetBox>> held(boxes.begin(), boxes.end());
    _countersInit = StartRoutine(InitCounters(containerType, std::move(held), reinit, delay));
}

// The parameters are taken by value because the routine goes on after InitForGameplay has returned
// and its locals are gone.
Routine QuillHudManager::InitCounters(UIContainerType containerType, std::vector<Ref<TargetBox>> boxes, bool reinit,
                                      float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    HudTargetCounters* counters = _containersCountersManager.Get();
    if (!counters)
        co_return;
    std::vector<TargetBox*> live;
    for (const Ref<TargetBox>& box : boxes)
        if (TargetBox* alive = box.Get())
            live.push_back(alive);
    counters->Init(containerType, live);
    // The delay has already been waited out above, so the counters show at once.
    counters->Show(0, reinit);
}

void QuillHudManager::DeinitGameplay(float delay, bool reinit, std::function<void()> callback, bool) {
    // Comes first, or a build still waiting could bring the counters back after they were hidden.
    StopCountersInit();
    ResetProgressBarAnchoredPosition();
    // The callback is handed to the counters, or called here when there are none, so a caller
    // waiting on it isn't left hanging.
    if (HudTargetCounters* counters = _containersCountersManager.Get())
        counters->Hide(delay, reinit, std::move(callback));
    else if (callback)
        callback();
}

void QuillHudManager::RecalculateForBanner(bool isBannerEnabled) {
    // The board moves by a relative shift, so repeating the same state would move it twice. The
    // counters' corner is set to a fixed offset instead and wouldn't drift.
    if (isBannerEnabled == _isBannerShifted)
        return;
    _isBannerShifted = isBannerEnabled;
    const Vector2 shift = isBannerEnabled ? MenuBoardBannerShift : -MenuBoardBannerShift;
    if (UiRect* board = _menuBoard.Get())
        board->SetAnchoredPosition(board->AnchoredPosition() + shift);
    if (HudTargetCounters* counters = _containersCountersManager.Get())
        if (auto* rect = dynamic_cast<UiRect*>(&counters->GetTransform()))
            SetLowerLeftOffset(*rect, isBannerEnabled ? TargetsBannerShift : Vector2(0));
}

// Serves a rectangle given by the caller and takes the banner state from the settings; the
// display's own shift flag is neither read nor changed.
void QuillHudManager::RecalculateForBanner(UiRect& rect) {
    const GameSettings* settings = GameSettings::Instance();
    SetLowerLeftOffset(rect, settings && settings->IsBannerActive() ? TargetsBannerShift : Vector2(0));
}

void QuillHudManager::SetControlOnTop(bool onTop, const std::vector<Currencies>& currencies) {
    for (Currencies currency : currencies)
        GetCurrencyControl(int(currency)).SetOnTop(onTop);
}

void QuillHudManager::SetCurrency(Currencies currency, int value, float duration) {
    GetCurrencyControl(int(currency)).SetValueTo(value, duration);
}

void QuillHudManager::SetCurrencyWithFx(Currencies currency, int increaseAmount, std::function<int()> valueGetter,
                                        Vector3 sourcePosition, float counterIncreaseDuration) {
    CurrencyControl& counter = GetCurrencyControl(int(currency));
    const Vector3 target = counter.Image()->GetTransform().Position();
    Vector3 source = sourcePosition;
    // Taking the target's depth keeps the flight in the counter's plane.
    source.z = target.z;
    Ref<QuillHudManager> self = this;
    // The value is asked for at the first hit, not at launch, so the counter runs to the amount
    // valid at that moment.
    auto firstHit = [self, currency, valueGetter = std::move(valueGetter), counterIncreaseDuration] {
        if (QuillHudManager* hud = self.Get())
            hud->SetCurrency(currency, valueGetter ? valueGetter() : 0, counterIncreaseDuration);
    };
    // Every arrival after the first bounces the counter; the first one starts its count instead.
    auto arrivals = std::make_shared<int>(0);
    Ref<UiRect> root = counter.Root();
    auto bounce = [arrivals, root] {
        if ((*arrivals)++ == 0)
            return;
        if (UiRect* bounced = root.Get()) {
            // Ends the previous bounce, so quick arrivals don't have two tweens working on one
            // scale.
            Tweens::Kill(&bounced->GetTransform());
            DOBounceSimple(bounced->GetTransform(), HitBounceScale, HitBounceTime);
        }
    };
    FlyingCurrencyFx::Show(currency, increaseAmount, counter.RectTransform().Get(), source, target, std::nullopt,
                           std::move(firstHit), std::move(bounce));
}

void QuillHudManager::ShowVignette() {
    // Built on first use, so HideVignette does nothing when none was ever shown.
    if (!_vignette)
        _vignette = std::make_unique<VignetteEffect>(*RootTransform());
    _vignette->Show(true);
}

void QuillHudManager::HideVignette() {
    if (_vignette)
        _vignette->Hide(true, false);
}

ProgressBar* QuillHudManager::ShowProgressBar(float value) {
    ProgressBar* bar = _bottleProgressBar.Get();
    // A bar already showing is returned as it is, and value is ignored; the caller can set it on
    // the returned bar.
    if (!bar || _isProgressBarVisible)
        return bar;
    _isProgressBarVisible = true;
    // Stops a hide still in progress, which would otherwise switch the bar off once its fade
    // completed.
    Tweens::Kill(bar);
    bar->SetValue(value);
    bar->Owner().SetActive(true);
    // An interrupted slide may have left the bar out of place, so its position is restored before
    // the new slide starts.
    if (UiRect* rect = BarRect(*bar))
        rect->SetAnchoredPosition(_progressBarDesiredPosition);
    DOShow(FadeOf(*bar), BarShiftIn, BarShowHideTime, Ease::OutSine);
    return bar;
}

void QuillHudManager::HideProgressBar(std::function<void()> callback) {
    ProgressBar* bar = _bottleProgressBar.Get();
    if (!bar || !_isProgressBarVisible) {
        // Nothing to hide still counts as done. A second call during a running hide also lands
        // here, so its callback comes before the bar has gone.
        if (callback)
            callback();
        return;
    }
    // Cleared at the start of the hide, not at its end, so ShowProgressBar can bring the bar back
    // midway.
    _isProgressBarVisible = false;
    Tweens::Kill(bar);
    auto [slide, fade] = DOHide(FadeOf(*bar), BarShiftOut, BarShowHideTime, Ease::InSine);
    Ref<ProgressBar> hidden = bar;
    // The bar stays active until its fade is complete, since switching it off earlier would cut
    // the animation short.
    fade.OnComplete([hidden, callback = std::move(callback)] {
        if (ProgressBar* live = hidden.Get())
            live->Owner().SetActive(false);
        if (callback)
            callback();
    });
}

void QuillHudManager::SetProgressBarAnchoredPosition(Vector2 position) {
    _progressBarDesiredPosition = position;
    // For a hidden bar the position is only remembered, and ShowProgressBar applies it next time.
    if (!_isProgressBarVisible)
        return;
    if (ProgressBar* bar = _bottleProgressBar.Get())
        if (UiRect* rect = BarRect(*bar))
            rect->SetAnchoredPosition(position);
}

void QuillHudManager::ResetProgressBarAnchoredPosition() {
    SetProgressBarAnchoredPosition(_progressBarDefaultPosition);
}

void QuillHudManager::ShowPositiveEmoji(float delay) {
    UIEmojiAnnouncer::ShowPositiveEmoji(delay);
}

void QuillHudManager::ShowNegativeEmoji(float delay) {
    UIEmojiAnnouncer::ShowNegativeEmoji(delay);
}
