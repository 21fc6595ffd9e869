/*
 * Adds a third state on top of a two-state toggle by keeping its own _state beside the base value.
 * Clicks and setIsOn lead to SetState, which updates the base value, restarts the fades and then
 * raises the event. PlayUndefinedEffect reads _state to choose the target alphas, so the state
 * must be stored before it runs.
 */
#include "Utilities/UI/ThreeStateToggle.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Graphics/UiGraphic.h"
#include "Host/Errors.h"

namespace Quib::UI {

REGISTER_ENUM(ThreeStateToggle::ToggleState, {"Undefined", 0}, {"On", 1}, {"Off", 2});
REGISTER_COMPONENT(ThreeStateToggle, Toggle);

namespace {

// Counted in unscaled time, so the fade's length does not follow the game's time scale.
constexpr float FadeSeconds = 0.1f;
constexpr const char* GroupMessage = "Toggle group is not supported with ThreeStateToggle";

} // namespace

void ThreeStateToggle::Describe(Fields<ThreeStateToggle>& fields) {
    fields.Add("offGraphic", &ThreeStateToggle::offGraphic);
    fields.Add("undefinedGraphic", &ThreeStateToggle::undefinedGraphic);
    fields.Add("_state", &ThreeStateToggle::_state);
}

std::optional<bool> ThreeStateToggle::State() const {
    if (_state == ToggleState::Undefined)
        return std::nullopt;
    return _state == ToggleState::On;
}

void ThreeStateToggle::SetState(std::optional<bool> state) {
    const ToggleState next = !state ? ToggleState::Undefined : *state ? ToggleState::On : ToggleState::Off;
    if (next == _state)
        return;
    _state = next;
    // Undefined and off both give false here, so listeners that must tell them apart need
    // onStateValueChanged.
    SetOn(next == ToggleState::On);
    PlayUndefinedEffect(false);
    onStateValueChanged.Raise(state);
}

// SetState returns early when the state already matches, so the base value is set separately
// first.
void ThreeStateToggle::setIsOn(bool on) {
    SetOn(on);
    SetState(on);
}

Ref<RadioGroup> ThreeStateToggle::Group() const {
    throw Pallix::NotSupportedError(GroupMessage);
}

void ThreeStateToggle::SetGroup(Ref<RadioGroup>) {
    throw Pallix::NotSupportedError(GroupMessage);
}

// Brings the base value and the graphics in line with the stored state without a fade and without
// raising onStateValueChanged.
void ThreeStateToggle::OnStart() {
    SetOnQuietly(_state == ToggleState::On);
    PlayUndefinedEffect(true);
}

void ThreeStateToggle::OnPointerClick(PointerEvent& event) {
    if (!Responds())
        return;
    event.used = true;
    switch (_state) {
    case ToggleState::Undefined:
        SetState(true);
        break;
    case ToggleState::On:
        SetState(false);
        break;
    case ToggleState::Off:
        SetState(std::nullopt);
        break;
    }
}

void ThreeStateToggle::PlayUndefinedEffect(bool instant) {
    // A fade still running would fight the new one over the same alpha. The new fade starts from
    // the current alpha, so an interrupted one continues without a jump.
    StopAllRoutines();
    const std::pair<Ref<UiGraphic>, bool> shown[] = {{undefinedGraphic, _state == ToggleState::Undefined},
                                                     {offGraphic, _state == ToggleState::Off}};
    for (const auto& [graphic, visible] : shown) {
        UiGraphic* alive = graphic.Get();
        if (!alive)
            continue;
        const float to = visible ? 1.0f : 0.0f;
        if (instant) {
            Color color = alive->GetColor();
            color.a = to;
            alive->SetColor(color);
        } else {
            StartRoutine(Fade(graphic, alive->GetColor().a, to));
        }
    }
}

Routine ThreeStateToggle::Fade(Ref<UiGraphic> graphic, float from, float to) {
    // The handle is fetched again each frame because the graphic may go away during the wait. Only
    // alpha is replaced, so colour changes made meanwhile survive. From 0.4 to 1, half the time
    // gives 0.7; the clamp makes the last step land on the target.
    for (float elapsed = 0;; elapsed += Time::UnscaledDelta()) {
        UiGraphic* alive = graphic.Get();
        if (!alive)
            co_return;
        const float t = Clamp(elapsed / FadeSeconds, 0.0f, 1.0f);
        Color color = alive->GetColor();
        color.a = Lerp(from, to, t);
        alive->SetColor(color);
        if (t >= 1)
            co_return;
        co_await NextFrame();
    }
}

} // namespace Quib::UI
