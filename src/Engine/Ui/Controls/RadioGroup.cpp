/*
 * Holds weak references to the toggles that join and turns the others off when one turns on.
 * Members that are gone are skipped when reading and swept out by Add and Remove.
 */
#include "Engine/Ui/Controls/RadioGroup.h"

#include "Engine/Ui/Controls/Toggle.h"

#include <algorithm>

REGISTER_COMPONENT(RadioGroup, Component);

void RadioGroup::Describe(Fields<RadioGroup>& fields) {
    fields.Add("_allowsNone", &RadioGroup::_allowsNone);
}

void RadioGroup::Add(Toggle& toggle) {
    std::erase_if(_toggles, [](const Ref<Toggle>& kept) { return !kept; });
    if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(&toggle)) == _toggles.end())
        _toggles.emplace_back(&toggle);
}

void RadioGroup::Remove(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& kept) { return !kept || kept.Get() == &toggle; });
}

Toggle* RadioGroup::Chosen() const {
    for (const Ref<Toggle>& toggle : _toggles)
        if (Toggle* live = toggle.Get(); live && live->IsOn())
            return live;
    return nullptr;
}

void RadioGroup::TurnedOn(Toggle& toggle) {
    // A copy, since a Changed handler may add or remove toggles while the loop runs.
    std::vector<Ref<Toggle>> others = _toggles;
    for (const Ref<Toggle>& other : others)
        if (Toggle* live = other.Get(); live && live != &toggle && live->IsOn()) {
            // The flag is set directly and before the event, so handlers already see this toggle
            // as off.
            live->_on = false;
            live->ShowMark();
            live->Changed.Raise(false);
        }
}

void RadioGroup::TurnAllOff() {
    if (!_allowsNone)
        return;
    std::vector<Ref<Toggle>> toggles = _toggles;
    for (const Ref<Toggle>& toggle : toggles)
        if (Toggle* live = toggle.Get())
            live->SetOn(false);
}
