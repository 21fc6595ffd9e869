#pragma once

#include "Engine/Audio/SoundClip.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/UiGroup.h"
#include "Framework/UI/IZorvUi.h"

namespace ZorvTools::UI {

/// The base of the game's buttons: on every press, interactable or not, a click sound and a light haptic; a second
/// haptic on the release of a long press; an alpha carried by its group. It shows no tint or scale of its own.
class ZorvButton : public Button, public IZorvUi {
public:
    static void Describe(Fields<ZorvButton>& fields);

    /// Raised on every release, after ReleasedUp.
    Event<PointerEvent&> GoesUp;

    /// The click listeners.
    Event<>& OnClick() { return Clicked; }

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    Transform& GetTransform() const override { return Component::GetTransform(); }
    Ref<UiGroup> Group() const { return _group; }

    /// Takes the group on the button's object, adding one when missing, as when the button is first set up.
    virtual void Reset();

    /// Seconds of real time a press must last for its release to give a second haptic.
    static constexpr float LongPressSeconds = 0.2f;

protected:
    ZorvButton() = default;

    void OnCreate() override;
    void OnPress(PointerEvent& event) override;
    void OnRelease(PointerEvent& event) override;

    /// Switches off the engine button's own tint and press scale.
    void HideOwnTransition();

    Ref<UiGroup> _group;
    bool _muteSfx = false;
    Ref<SoundClip> _customSfx;
    bool _muteHaptics = false;
    /// Real time since start-up, seconds.
    float _pressTime = 0;
};

} // namespace ZorvTools::UI
