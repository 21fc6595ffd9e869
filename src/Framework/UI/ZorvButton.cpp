/*
 * Adds sound, haptics and group alpha to the engine button by extending its press and release
 * handlers. Each handler calls the base first, then its own feedback. A press stores its time, and
 * the matching release compares against it to decide on a second haptic. The two mute flags act
 * independently.
 */
#include "Framework/UI/ZorvButton.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Framework/Components/AudioLibrary.h"
#include "Framework/Vibrations/VibrationManager.h"
#include "Sound/SoundQuibger.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_COMPONENT(ZorvTools::UI::ZorvButton, Button);

namespace ZorvTools::UI {

void ZorvButton::Describe(Fields<ZorvButton>& fields) {
    fields.Add("_group", &ZorvButton::_group);
    fields.Add("_muteSfx", &ZorvButton::_muteSfx);
    fields.Add("_customSfx", &ZorvButton::_customSfx);
    fields.Add("_muteHaptics", &ZorvButton::_muteHaptics);
    fields.Hidden("_pressTime", &ZorvButton::_pressTime);
}

float ZorvButton::Alpha() const {
    UiGroup* group = _group.Get();
    // Without a group the alpha reads as 0, and SetAlpha has no effect.
    return group ? group->Alpha() : 0.0f;
}

void ZorvButton::SetAlpha(float alpha) {
    if (UiGroup* group = _group.Get())
        group->SetAlpha(alpha);
}

void ZorvButton::Reset() {
    _group = &Quib::Extensions::GetRequiredComponent<UiGroup>(Owner());
}

void ZorvButton::OnCreate() {
    Button::OnCreate();
    HideOwnTransition();
}

void ZorvButton::HideOwnTransition() {
    // White and a scale of 1 are neutral, and they are set after Button::OnCreate so that they are
    // the last values written there.
    SetTints(Color::White, Color::White, Color::White, Color::White);
    SetPressedScale(1.0f);
}

void ZorvButton::OnPress(PointerEvent& event) {
    Button::OnPress(event);
    if (!_muteSfx) {
        Ref<SoundClip> click = _customSfx;
        // The button's own clip wins over the library's default; with neither, the press is
        // silent.
        if (!click)
            if (const AudioLibrary* library = AudioLibrary::Instance())
                click = library->DefaultButtonClick();
        if (auto* sound = Quib::SoundQuibger::SoundQuibger::Instance(); sound && click)
            sound->PlaySfx(click, Quib::SoundQuibger::SoundQuibger::DuckType::None);
    }
    if (!_muteHaptics) {
        VibrationManager::PlayVibration(VibrationType::ImpactLight);
        _pressTime = float(Time::RealNow());
    }
}

void ZorvButton::OnRelease(PointerEvent& event) {
    Button::OnRelease(event);
    GoesUp.Raise(event);
    // A press at 10.0 s gives no second haptic when released at 10.15 s, but gives one at 10.3 s.
    if (!_muteHaptics && Time::RealNow() - _pressTime > LongPressSeconds)
        VibrationManager::PlayVibration(VibrationType::ImpactLight);
}

} // namespace ZorvTools::UI
