/*
 * Keeps an on/off value in step with its mark and its group. Clicks and both setters end in Apply,
 * which stores the value, refreshes the mark, tells the group and only then raises Changed. The
 * toggle belongs to the group's members only while active and enabled, so enabling, disabling and
 * changing group each add or remove it.
 */
#include "Engine/Ui/Controls/Toggle.h"

#include "Engine/Ui/Controls/RadioGroup.h"
#include "Engine/Ui/Graphics/UiGraphic.h"

REGISTER_COMPONENT(Toggle, Pressable);

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Add("_on", &Toggle::_on);
    fields.Add("_group", &Toggle::_group);
    fields.Add("_mark", &Toggle::_mark);
}

void Toggle::OnEnable() {
    Pressable::OnEnable();
    if (RadioGroup* group = _group.Get()) {
        group->Add(*this);
        if (_on)
            group->TurnedOn(*this);
    }
    ShowMark();
}

void Toggle::OnDisable() {
    Pressable::OnDisable();
    if (RadioGroup* group = _group.Get())
        group->Remove(*this);
}

void Toggle::SetOn(bool on) {
    Apply(on, true);
}

void Toggle::SetOnQuietly(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool notify) {
    if (on == _on)
        return;
    RadioGroup* group = _group.Get();
    // The chosen member of a group that needs a choice can't be turned off, so clicking it again
    // changes nothing and raises nothing.
    if (!on && group && !group->AllowsNone() && group->Chosen() == this && IsActiveAndEnabled())
        return;
    _on = on;
    ShowMark();
    if (on && group && IsActiveAndEnabled())
        group->TurnedOn(*this);
    if (notify)
        Changed.Raise(on);
}

void Toggle::SetGroup(Ref<RadioGroup> group) {
    if (RadioGroup* old = _group.Get(); old && IsActiveAndEnabled())
        old->Remove(*this);
    _group = group;
    if (RadioGroup* joined = _group.Get(); joined && IsActiveAndEnabled()) {
        joined->Add(*this);
        if (_on)
            joined->TurnedOn(*this);
    }
}

void Toggle::SetMark(Ref<UiGraphic> mark) {
    _mark = mark;
    ShowMark();
}

void Toggle::ShowMark() {
    if (UiGraphic* mark = _mark.Get())
        mark->SetEnabled(_on);
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (!event.dragging && IsActiveAndEnabled() && Responds())
        SetOn(!_on);
}
