/*
 * Runs the settings panel from load to close. OnLoaded copies the input into toggles and buttons,
 * then hands it to AnimateIn, which forwards it to the base class only when the last piece has
 * dropped in. Toggle changes go straight to the input's processors, while the restart choice
 * leaves through Close as the output. The close button, the restart button and the back button all
 * end in Close, whose _isClosing flag lets the closing sequence run once. Every tween is set to
 * unscaled time, so the panel also moves over a paused level.
 */
#include "Screens/OptionsScreen/OptionsScreen.h"

#include "Data/Settings/GameSettings.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Layout/LayoutRebuild.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/BackButton/BackButtonPressedEventArgsExtensions.h"
#include "Framework/Build/BuildInfo.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Framework/UI/ZorvButton.h"
#include "Framework/UI/ZorvToggle.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "UI/Fades/UiFades.h"

REGISTER_COMPONENT(OptionsScreen::ScreenBase, Component);
REGISTER_COMPONENT(OptionsScreen, OptionsScreen::ScreenBase);

using namespace ZorvTools::Extensions;
using ZorvTools::UI::ZorvButton;
using ZorvTools::UI::ZorvToggle;

namespace {
/// Seconds.
constexpr float ShadeIn = 0.55f;
constexpr float PanelIn = 0.65f;
constexpr float PanelBounce = 1.25f;
constexpr float DropDuration = 0.55f;
constexpr float DropFrom = 1.2f;
constexpr float TitleDelay = 0.25f;
// Added to the running delay for each piece shown, so the pieces follow one another at this
// interval.
constexpr float DropStep = 0.07f;
constexpr float HideDuration = 0.4f;

// Sets a toggle's starting value and keeps the processor alive inside the listener. A null toggle
// is skipped, and an empty processor is tolerated on each change. The listener is added after
// InitWith, so setting the starting value cannot reach the processor.
void Bind(ZorvToggle* toggle, bool value, std::function<void(bool)> processor, Component& owner) {
    if (!toggle)
        return;
    // Content cannot name the toggle's alpha group: a radio group of the engine's toggle has the same field name.
    toggle->Reset();
    toggle->InitWith(value);
    toggle->OnValueChanged().Add(&owner, [processor = std::move(processor)](bool changed) {
        if (processor)
            processor(changed);
    });
}
} // namespace

void OptionsScreen::Describe(Fields<OptionsScreen>& fields) {
    fields.Add("_shade", &OptionsScreen::_shade);
    fields.Add("_back", &OptionsScreen::_back);
    fields.Add("_title", &OptionsScreen::_title);
    fields.Add("_closeButton", &OptionsScreen::_closeButton);
    fields.Add("_contentGroup", &OptionsScreen::_contentGroup);
    fields.Add("_contentFitter", &OptionsScreen::_contentFitter);
    fields.Add("_bgmToggle", &OptionsScreen::_bgmToggle);
    fields.Add("_sfxToggle", &OptionsScreen::_sfxToggle);
    fields.Add("_hapticToggle", &OptionsScreen::_hapticToggle);
    fields.Add("_hapticText", &OptionsScreen::_hapticText);
    fields.Add("_liquidsToggle", &OptionsScreen::_liquidsToggle);
    fields.Add("_buttonsGroup", &OptionsScreen::_buttonsGroup);
    fields.Add("_restartButton", &OptionsScreen::_restartButton);
    fields.Add("_supportButton", &OptionsScreen::_supportButton);
    fields.Add("_gdprButton", &OptionsScreen::_gdprButton);
    fields.Add("_privacyPolicyButton", &OptionsScreen::_privacyPolicyButton);
    fields.Add("_version", &OptionsScreen::_version);
}

void OptionsScreen::OnLoaded(Input input) {
    Bind(_bgmToggle.Get(), input.IsBgmEnabled, input.BGMProcessor, *this);
    Bind(_sfxToggle.Get(), input.IsSfxEnabled, input.SFXProcessor, *this);
    Bind(_hapticToggle.Get(), input.IsHapticEnabled, input.HapticProcessor, *this);
    const GameSettings* settings = GameSettings::Instance();
    // Missing settings count as liquids enabled. During a pause the toggle is withheld whatever
    // the settings say.
    bool liquidsOffered = (!settings || settings->IsLiquidsEnabled()) && !input.IsPause;
    _liquidsToggle->Owner().SetActive(liquidsOffered);
    _liquidsToggle->Reset();
    if (liquidsOffered)
        Bind(_liquidsToggle.Get(), input.IsRealisticLiquidsEnabled, input.RealisticLiquidsProcessor, *this);

    // Restart and privacy policy exclude each other: IsPause shows the first, and its absence the
    // second.
    _restartButton->Owner().SetActive(input.IsPause);
    if (Component* buttons = _buttonsGroup.Get())
        buttons->Owner().SetActive(input.IsPause);
    _gdprButton->Owner().SetActive(input.IsShowGdprButton);
    _privacyPolicyButton->Owner().SetActive(!input.IsPause);
    if (Text* version = _version.Get())
        version->SetText(ZorvTools::BuildInfo::FormatedVersion());

    // The braces fill Output, so true here becomes IsRestart; the close button sends false.
    _restartButton->OnClick().Add(this, [this] { Close({true}); });
    _closeButton->OnClick().Add(this, [this] { Close({false}); });
    _gdprButton->OnClick().Add(this, &OptionsScreen::OnConsentClicked);
    _privacyPolicyButton->OnClick().Add(this, [] { PublisherSdk::Current().OpenPrivacyPolicy(); });
    // The input is moved away here, so this stays last; the lines above still read from it.
    AnimateIn(std::move(input));
}

// Hides the button once consent is revoked. It stays hidden until OnLoaded next applies
// IsShowGdprButton.
void OptionsScreen::OnConsentClicked() {
    PublisherSdk::Current().RevokeConsent();
    _gdprButton->Owner().SetActive(false);
}

// Starts the whole entrance at once and staggers it by delays alone. The layout is rebuilt first
// so that the pieces hold their final places before the layout components are switched off.
void OptionsScreen::AnimateIn(Input input) {
    // The pieces move on their own below; a layout left running would put them back every frame.
    if (auto* rect = dynamic_cast<UiRect*>(&GetTransform()))
        LayoutRebuild::RebuildNow(*rect);
    for (const Ref<Component>& layout : {_buttonsGroup, _contentFitter, _contentGroup})
        if (Component* live = layout.Get())
            live->SetEnabled(false);

    UiImage& shade = *_shade;
    // The authored alpha is the fade's target, so it must be read before the shade is set to zero.
    float shadeAlpha = shade.GetColor().a;
    FadeTarget shadeFade = FadeOf(shade);
    shadeFade.setAlpha(0.0f);
    Tweens::To(&shade, shadeFade.alpha, shadeFade.setAlpha, shadeAlpha, ShadeIn)
        .SetEase(Ease::OutQuart)
        .SetUpdate(true);
    auto [panelFade, panelBounce] = DOShowBounce(FadeOf(*_back), PanelIn, PanelBounce);
    panelFade.SetUpdate(true);
    panelBounce.SetUpdate(true);

    // Returns the scale tween so that the caller can hang a completion on it, as the close button
    // does below.
    auto drop = [](const FadeTarget& target, float delay) {
        auto [scale, fade] = DOShowDrop(target, DropDuration, DropFrom, delay);
        scale.SetUpdate(true);
        fade.SetUpdate(true);
        return scale;
    };
    float delay = TitleDelay;
    drop(FadeOf(*_title), delay);
    // Hidden toggles take no slot, which leaves no gap. With the title at 0.25 s, music, effects
    // and haptics start at 0.32, 0.39 and 0.46 s; on pause liquids are skipped, and restart
    // follows at 0.53 s.
    for (ZorvToggle* toggle : {_bgmToggle.Get(), _sfxToggle.Get(), _hapticToggle.Get(), _liquidsToggle.Get()})
        if (toggle && toggle->Owner().ActiveSelf()) {
            delay += DropStep;
            drop(FadeOf(*toggle, *toggle), delay);
        }
    for (ZorvButton* button :
         {_restartButton.Get(), _supportButton.Get(), _gdprButton.Get(), _privacyPolicyButton.Get()})
        if (button && button->Owner().ActiveSelf()) {
            delay += DropStep;
            drop(FadeOf(*button, *button), delay);
        }
    // The close button comes last, so its completion marks the end of the entrance. Only then does
    // the base class receive the input, which the callback has owned meanwhile.
    delay += DropStep;
    drop(FadeOf(*_closeButton, *_closeButton), delay).OnComplete([this, input = std::move(input)] {
        ScreenBase::OnLoaded(input);
    });
}

// Hides the panel and the shade together, then passes the output to the base class. Repeated calls
// return early, so the first output wins: a restart cannot be overwritten by a later close.
void OptionsScreen::Close(Output output) {
    if (_isClosing)
        return;
    _isClosing = true;
    ClosingStarted();
    auto [fade, scale] = DOHideBounce(FadeOf(*_rootGroup), HideDuration);
    fade.SetUpdate(true);
    scale.SetUpdate(true);
    UiImage& shade = *_shade;
    FadeTarget shadeFade = FadeOf(shade);
    // Closing may begin during the entrance; without this kill the fade-in would still drive the
    // same alpha.
    Tweens::Kill(&shade);
    // The base close hangs on the shade alone, which works because the panel is given the same
    // HideDuration.
    Tweens::To(&shade, shadeFade.alpha, shadeFade.setAlpha, 0.0f, HideDuration)
        .SetUpdate(true)
        .OnComplete([this, output] { ScreenBase::Close(output); });
}

// Acts as the close button, but only while the root group takes input. A missing group counts as
// not interactable, so the press is suppressed.
void OptionsScreen::OnBackButtonPressed(ZorvTools::IBackButtonPressedEventArgs& args) {
    if (!_rootGroup.Get() || !_rootGroup->Interactable()) {
        ZorvTools::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    ZorvTools::BackButtonPressedEventArgsExtensions::Hold(args);
    Close({false});
}

// Completion callbacks capture this as a plain pointer, so tweens on the pieces are killed before
// the screen goes away.
void OptionsScreen::OnDestroy() {
    const Object* pieces[] = {_shade.Get(),         _back.Get(),          _title.Get(),
                              _closeButton.Get(),   _bgmToggle.Get(),     _sfxToggle.Get(),
                              _hapticToggle.Get(),  _liquidsToggle.Get(), _restartButton.Get(),
                              _supportButton.Get(), _gdprButton.Get(),    _privacyPolicyButton.Get(),
                              _rootGroup.Get()};
    for (const Object* piece : pieces)
        if (piece)
            Tweens::Kill(piece);
}

void RateUsScreen::ShowIfRequired(const std::function<void()>& callback) {
    PublisherSdk::Current().ShowRatePrompt();
    if (callback)
        callback();
}
