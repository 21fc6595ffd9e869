#pragma once

#include "Engine/Input/ControlAction.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A named group of actions that are switched on and off together, such as a player's movement or a set of
/// developer shortcuts. The map owns its actions; they die with it.
class ControlMap {
public:
    explicit ControlMap(std::string name) : _name(std::move(name)) {}
    ControlMap(const ControlMap&) = delete;
    ControlMap& operator=(const ControlMap&) = delete;

    const std::string& Name() const { return _name; }

    /// A new action; a name already in the map is refused with std::invalid_argument.
    ControlAction& Add(std::string name, ActionKind kind);
    /// The action of that name, or nullptr.
    ControlAction* Find(std::string_view name) const;
    /// The action of that name; throws std::out_of_range naming it when there is none.
    ControlAction& At(std::string_view name) const;
    const std::vector<std::unique_ptr<ControlAction>>& Actions() const { return _actions; }

    /// Every action of the map.
    void Enable();
    void Disable();
    /// Whether every action of the map is enabled (false for an empty map).
    bool IsEnabled() const;

private:
    std::string _name;
    std::vector<std::unique_ptr<ControlAction>> _actions;
};
