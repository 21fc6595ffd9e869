#pragma once

#include "Engine/Ui/Controls/Pressable.h"

class RadioGroup;
class UiGraphic;

/// A pressable that is on or off: a click flips it, and code may set it. Changed is raised for every change, made
/// by a finger or by code, after the group has settled. In a group, turning one on turns the others off.
class Toggle : public Pressable, public IPointerClick {
public:
    static void Describe(Fields<Toggle>& fields);

    /// The new value.
    Event<bool> Changed;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    /// Sets the value without raising Changed, as when restoring a saved screen.
    void SetOnQuietly(bool on);
    Ref<RadioGroup> Group() const { return _group; }
    void SetGroup(Ref<RadioGroup> group);
    /// Shown while on, hidden while off.
    void SetMark(Ref<UiGraphic> mark);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RadioGroup;

    void Apply(bool on, bool notify);
    void ShowMark();

    bool _on = false;
    Ref<RadioGroup> _group;
    Ref<UiGraphic> _mark;
};
