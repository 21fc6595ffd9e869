/*
 * Keeps a group of uniquely named actions in the order they were added and passes enabling and
 * disabling on to each of them.
 */
#include "Engine/Input/ControlMap.h"

#include <fmt/format.h>

#include <stdexcept>

ControlAction& ControlMap::Add(std::string name, ActionKind kind) {
    if (Find(name))
        throw std::invalid_argument(fmt::format("the map \"{}\" already has an action \"{}\"", _name, name));
    // Each action has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    _actions.push_back(std::make_unique<ControlAction>(std::move(name), kind, this));
    return *_actions.back();
}

ControlAction* ControlMap::Find(std::string_view name) const {
    for (auto& action : _actions)
        if (action->Name() == name)
            return action.get();
    return nullptr;
}

ControlAction& ControlMap::At(std::string_view name) const {
    if (ControlAction* action = Find(name))
        return *action;
    throw std::out_of_range(fmt::format("the map \"{}\" has no action \"{}\"", _name, name));
}

// Actions already enabled ignore the call, so this can be repeated after adding more.
void ControlMap::Enable() {
    for (auto& action : _actions)
        action->Enable();
}

void ControlMap::Disable() {
    for (auto& action : _actions)
        action->Disable();
}

bool ControlMap::IsEnabled() const {
    if (_actions.empty())
        return false;
    // A newly added action starts disabled, so adding one to an enabled map makes this false until
    // Enable runs again.
    for (auto& action : _actions)
        if (!action->IsEnabled())
            return false;
    return true;
}
