#pragma once

#include "Framework/UI/UiScreen.h"
#include "Screens/ScreenMotion.h"

#include <functional>

class Component;
class Text;
class UiImage;
namespace ZorvTools::UI {
class ZorvButton;
class ZorvToggle;
} // namespace ZorvTools::UI

struct OptionsScreenInput {
    bool IsBgmEnabled = true;
    bool IsSfxEnabled = true;
    bool IsHapticEnabled = true;
    bool IsRealisticLiquidsEnabled = false;
    /// Opened during a level: offers a restart in place of the privacy policy.
    bool IsPause = false;
    bool IsShowGdprButton = false;
    /// Each is called with every new value of its toggle.
    std::function<void(bool)> BGMProcessor;
    std::function<void(bool)> SFXProcessor;
    std::function<void(bool)> HapticProcessor;
    std::function<void(bool)> RealisticLiquidsProcessor;
};

struct OptionsScreenOutput {
    /// The player asked to play the level again; the caller then abandons it.
    bool IsRestart = false;
};

/// The pause and settings panel: music, effects, vibration and realistic liquids, a restart or the privacy policy,
/// consent and support. Changes go out at once through the input's processors.
class OptionsScreen : public ZorvTools::UI::UiScreen<OptionsScreen, OptionsScreenInput, OptionsScreenOutput>,
                      public ScreenMotion {
public:
    using Input = OptionsScreenInput;
    using Output = OptionsScreenOutput;

    static void Describe(Fields<OptionsScreen>& fields);

    void Close(Output output = {}) override;
    void OnBackButtonPressed(ZorvTools::IBackButtonPressedEventArgs& args) override;

protected:
    void OnLoaded(Input input) override;
    void OnDestroy() override;

private:
    void AnimateIn(Input input);
    void OnConsentClicked();

    Ref<UiImage> _shade;
    Ref<UiGroup> _back;
    Ref<Text> _title;
    Ref<ZorvTools::UI::ZorvButton> _closeButton;
    Ref<Component> _contentGroup;
    Ref<Component> _contentFitter;
    Ref<ZorvTools::UI::ZorvToggle> _bgmToggle;
    Ref<ZorvTools::UI::ZorvToggle> _sfxToggle;
    Ref<ZorvTools::UI::ZorvToggle> _hapticToggle;
    Ref<Text> _hapticText;
    Ref<ZorvTools::UI::ZorvToggle> _liquidsToggle;
    Ref<Component> _buttonsGroup;
    Ref<ZorvTools::UI::ZorvButton> _restartButton;
    Ref<ZorvTools::UI::ZorvButton> _supportButton;
    Ref<ZorvTools::UI::ZorvButton> _gdprButton;
    Ref<ZorvTools::UI::ZorvButton> _privacyPolicyButton;
    Ref<Text> _version;

    bool _isClosing = false;
};

/// Asks the publisher for its rate-the-game prompt.
class RateUsScreen {
public:
    /// Shows the prompt and calls callback at once, without waiting for the player's answer.
    static void ShowIfRequired(const std::function<void()>& callback);
};
