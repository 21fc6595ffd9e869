#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

class Toggle;

/// Keeps at most one of its toggles on; unless it allows none, clicking the one that is on leaves it on.
class RadioGroup : public Component {
public:
    static void Describe(Fields<RadioGroup>& fields);

    bool AllowsNone() const { return _allowsNone; }
    void SetAllowsNone(bool allows) { _allowsNone = allows; }
    /// The toggle that is on, or nullptr.
    Toggle* Chosen() const;
    /// Turns every toggle off, if the group allows none.
    void TurnAllOff();

private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    /// Turns every other toggle off after one turned on.
    void TurnedOn(Toggle& toggle);

    bool _allowsNone = false;
    std::vector<Ref<Toggle>> _toggles;
};
