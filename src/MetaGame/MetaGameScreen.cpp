/*
 * Shows the day and a play button between levels, then hands over to the next customer visit.
 * OnLoaded fades the content in and brings the button up; a click saves the coming customers and
 * calls Close, which reverses the motion and lets the base class close the screen at the end. The
 * tweens are tied to the content group and the button, which is how Close and OnDestroy find and
 * stop them.
 */
#include "MetaGame/MetaGameScreen.h"

#include "Data/Save/GameSaveData.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Text/Text.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Framework/Localization/LocalizedTextExtensions.h"
#include "Framework/UI/ZorvButton.h"
#include "UI/Fades/UiFades.h"

#include <array>
#include <optional>

REGISTER_COMPONENT(MetaGameScreen::ScreenBase, Component);
REGISTER_COMPONENT(MetaGameScreen, MetaGameScreen::ScreenBase);

using namespace ZorvTools::Extensions;
using ZorvTools::UI::ZorvButton;

namespace {
/// Seconds.
constexpr float PlayDelay = 0.3f;
} // namespace

void MetaGameScreen::Describe(Fields<MetaGameScreen>& fields) {
    fields.Add("_content", &MetaGameScreen::_content);
    fields.Add("_playButton", &MetaGameScreen::_playButton);
    fields.Add("_dayText", &MetaGameScreen::_dayText);
}

void MetaGameScreen::OnLoaded(Input input) {
    // Kept because the click that needs it comes long after the input was handed in.
    _customerType = input.CurrentCustomerType;
    // The same day as the start screen that follows shows: one a visit.
    if (Text* day = _dayText.Get())
        day->SetText(ToLocalizedUpper(
            LocalizationHelper::GetLocalizedString("day", GameSaveData::Instance().CurrentDay() + 1), true));
    _playButton->OnClick().Add(this, &MetaGameScreen::OnPlayClicked);

    UiGroup& content = *_content;
    content.SetAlpha(0.0f);
    FadeTarget fade = FadeOf(content);
    Unscaled(Tweens::To(&content, fade.alpha, fade.setAlpha, 1.0f, Duration).SetEase(FadeInEase));
    // The button stays off until its entrance completes, so a click cannot start closing halfway
    // through it.
    _playButton->SetInteractable(false);
    auto [move, shown] =
        Unscaled(DOShow(FadeOf(*_playButton, *_playButton), ShiftBottom, Duration, ShowEase, PlayDelay));
    // The base class hears of the load only now, when the button is in place and usable.
    shown.OnComplete([this, input] {
        _playButton->SetInteractable(true);
        ScreenBase::OnLoaded(input);
    });
}

void MetaGameScreen::OnPlayClicked() {
    // The next visit brings the customer that this visit promised, then anyone common, as the shop map would.
    std::array<std::optional<GameSaveData::SavedCustomer>, 2> customers{GameSaveData::SavedCustomer{_customerType, -1},
                                                                        GameSaveData::SavedCustomer{}};
    GameSaveData::Instance().SaveCustomers(customers);
    Close();
}

void MetaGameScreen::Close(std::monostate result) {
    // Only the first call counts: its result is the one passed on, and a repeated call does not
    // restart the hiding.
    if (_isClosing)
        return;
    _isClosing = true;
    ClosingStarted();
    // The entrance may still be running, for Close can be called without a click; left alive, it
    // would pull against the hiding tween.
    Tweens::Kill(_playButton.Get());
    Unscaled(DOHide(FadeOf(*_playButton, *_playButton), ShiftBottom, Duration, HideEase));
    UiGroup& content = *_content;
    FadeTarget fade = FadeOf(content);
    Tweens::Kill(&content);
    // The base Close waits for the fade, so the screen remains until its content is invisible.
    Unscaled(Tweens::To(&content, fade.alpha, fade.setAlpha, 0.0f, Duration))
        .SetEase(FadeOutEase)
        .OnComplete([this, result] { ScreenBase::Close(result); });
}

void MetaGameScreen::OnDestroy() {
    // The content or button may already be gone by now, hence the checks; a live one must not keep
    // a tween whose callback uses this screen.
    if (_content.Get())
        Tweens::Kill(_content.Get());
    if (_playButton.Get())
        Tweens::Kill(_playButton.Get());
}
