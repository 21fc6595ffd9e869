#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Ui/Controls/Toggle.h"

#include <optional>

namespace Quib::UI {

/// A toggle with a third, undefined state between off and on: a click goes undefined, on, off, undefined. The
/// undefined state shows as off on the base toggle; its own graphics fade in for the off and undefined states.
class ThreeStateToggle : public Toggle {
public:
    enum class ToggleState { Undefined = 0, On = 1, Off = 2 };

    static void Describe(Fields<ThreeStateToggle>& fields);

    /// The assigned value: true (on), false (off) or none (undefined).
    Event<std::optional<bool>> onStateValueChanged;

    /// True for on, false for off, none for undefined.
    std::optional<bool> State() const;
    /// Ignored when equal to the current state; otherwise sets the base value, fades the graphics, raises the event.
    void SetState(std::optional<bool> state);
    ToggleState GetToggleState() const { return _state; }
    bool isOn() const { return IsOn(); }
    /// Sets the base value, then the state to match.
    void setIsOn(bool on);
    /// Always throws NotSupportedError: groups do not fit three states.
    Ref<RadioGroup> Group() const;
    void SetGroup(Ref<RadioGroup> group);
    void SetOffGraphic(Ref<UiGraphic> graphic) { offGraphic = graphic; }
    void SetUndefinedGraphic(Ref<UiGraphic> graphic) { undefinedGraphic = graphic; }

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnStart() override;

private:
    void PlayUndefinedEffect(bool instant);
    Routine Fade(Ref<UiGraphic> graphic, float from, float to);

    Ref<UiGraphic> offGraphic;
    Ref<UiGraphic> undefinedGraphic;
    ToggleState _state = ToggleState::Undefined;
};

} // namespace Quib::UI
