/*
 * Turns a change of the toggle's value into a knob slide, a background colour blend, a sound and a
 * haptic. OnCreate subscribes HandleValueChanged to the base toggle's Changed event, and that
 * handler starts the tweens. InitWith instead writes the end position and colour directly. The
 * knob, background, label and group are each optional and are skipped when not set.
 */
#include "Framework/UI/ZorvToggle.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Components/AudioLibrary.h"
#include "Framework/Vibrations/VibrationManager.h"
#include "Sound/SoundQuibger.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_COMPONENT(ZorvTools::UI::ZorvToggle, Toggle);

namespace ZorvTools::UI {

void ZorvToggle::Describe(Fields<ZorvToggle>& fields) {
    fields.Add("_group", &ZorvToggle::_group);
    fields.Add("_switch", &ZorvToggle::_switch);
    fields.Add("_back", &ZorvToggle::_back);
    fields.Add("_text", &ZorvToggle::_text);
    fields.Add("_customSfx", &ZorvToggle::_customSfx);
    fields.Add("_onColor", &ZorvToggle::_onColor);
    fields.Add("_onPosition", &ZorvToggle::_onPosition);
    fields.Add("_offColor", &ZorvToggle::_offColor);
    fields.Add("_offPosition", &ZorvToggle::_offPosition);
}

float ZorvToggle::Alpha() const {
    UiGroup* group = _group.Get();
    return group ? group->Alpha() : 0.0f;
}

void ZorvToggle::SetAlpha(float alpha) {
    if (UiGroup* group = _group.Get())
        group->SetAlpha(alpha);
}

std::string ZorvToggle::GetText() const {
    Text* text = _text.Get();
    return text ? text->GetText() : std::string();
}

void ZorvToggle::SetText(std::string text) {
    if (Text* label = _text.Get())
        label->SetText(std::move(text));
}

void ZorvToggle::Reset() {
    _group = &Quib::Extensions::GetRequiredComponent<UiGroup>(Owner());
}

void ZorvToggle::OnCreate() {
    Toggle::OnCreate();
    SetTints(Color::White, Color::White, Color::White, Color::White);
    SetPressedScale(1.0f);
    // Subscribed after Toggle::OnCreate, so a change raised during the base set-up does not reach
    // the handler.
    Changed.Add(this, &ZorvToggle::HandleValueChanged);
}

void ZorvToggle::InitWith(bool value) {
    SetOn(value);
    // Written after SetOn so that the knob and colour are put in place even when the value was
    // already the same and no change follows.
    if (UiImage* knob = _switch.Get())
        knob->GetTransform().SetLocalPosition(value ? _onPosition : _offPosition);
    if (UiImage* back = _back.Get())
        back->SetColor(value ? _onColor : _offColor);
}

void ZorvToggle::HandleValueChanged(bool value) {
    // A quick second flip can arrive within the 0.4 s of the first slide. The old tween is stopped
    // first, or two tweens would pull the knob towards opposite places.
    _switchTweener.Kill();
    if (UiImage* knob = _switch.Get())
        _switchTweener = TweenLocalPosition(knob->GetTransform(), value ? _onPosition : _offPosition, SwitchingTime)
                             .SetEase(Ease::OutExpo);
    _colorTweener.Kill();
    if (UiImage* back = _back.Get()) {
        // The lambdas outlive this call, so they capture the reference by value and not the local
        // pointer.
        Ref<UiImage> image = back;
        _colorTweener =
            Tweens::To(
                back, [image] { return image->GetColor(); }, [image](Color color) { image->SetColor(color); },
                value ? _onColor : _offColor, SwitchingTime)
                .SetEase(Ease::OutExpo);
    }
    // The first change only moves the visuals, as the flag is still false here. It is set at the
    // end of the handler, so feedback starts with the second change.
    if (_isInited) {
        Ref<SoundClip> click = _customSfx;
        if (!click)
            if (const AudioLibrary* library = AudioLibrary::Instance())
                click = library->DefaultToggleClick();
        if (auto* sound = Quib::SoundQuibger::SoundQuibger::Instance(); sound && click)
            sound->PlaySfx(click, Quib::SoundQuibger::SoundQuibger::DuckType::None);
        VibrationManager::PlayVibration(VibrationType::Selection);
    }
    _isInited = true;
}

} // namespace ZorvTools::UI
