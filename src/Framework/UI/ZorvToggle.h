#pragma once

#include "Engine/Audio/SoundClip.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Controls/Toggle.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiGroup.h"
#include "Framework/UI/IZorvUi.h"

#include <string>

namespace ZorvTools::UI {

/// An on/off switch whose knob slides between two places while its background changes colour. Every value change
/// after the first plays a sound and a selection haptic.
class ZorvToggle : public Toggle, public IZorvUi {
public:
    static void Describe(Fields<ZorvToggle>& fields);

    /// Seconds the knob and colour take to follow a change.
    static constexpr float SwitchingTime = 0.4f;

    /// The value-changed listeners, given the new value.
    Event<bool>& OnValueChanged() { return Changed; }

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    Transform& GetTransform() const override { return Component::GetTransform(); }
    /// The label's text; empty without a label.
    std::string GetText() const;
    /// Ignored without a label.
    void SetText(std::string text);

    /// Sets the value and shows it at once, without waiting for the slide.
    void InitWith(bool value);
    /// Takes the group on the toggle's object, adding one when missing, as when the toggle is first set up.
    virtual void Reset();

protected:
    void OnCreate() override;

private:
    void HandleValueChanged(bool value);

    Ref<UiGroup> _group;
    Ref<UiImage> _switch;
    Ref<UiImage> _back;
    Ref<Text> _text;
    Ref<SoundClip> _customSfx;
    Color _onColor{0.0f, 1.0f, 0.0f, 1.0f};
    /// The knob's local position when on.
    Vector3 _onPosition{0.0f};
    Color _offColor{1.0f, 0.0f, 0.0f, 1.0f};
    Vector3 _offPosition{0.0f};
    bool _isInited = false;
    Tween _switchTweener;
    Tween _colorTweener;
};

} // namespace ZorvTools::UI
