#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <string>

/// One way of claiming a composite button's reward; the composite button shows the one of highest priority.
class ButtonContainerBase : public Component {
public:
    static void Describe(Fields<ButtonContainerBase>&) {}

    Event<ButtonContainerBase&> UseStarting;
    /// success says whether the player paid (advert watched to the end, ticket spent).
    Event<ButtonContainerBase&, bool> UseCompleted;
    Event<ButtonContainerBase&, int> PriorityChanged;

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    /// Whether the container's own button takes a press.
    virtual bool Interactable() const = 0;
    /// The advert placement of the composite button's owner.
    virtual void Initialize(const std::string&) {}
    /// Recomputes Priority; raises PriorityChanged when callback is true.
    virtual void UpdatePriority(bool callback) = 0;
    /// Switches the container's own object.
    virtual void SetActive(bool active);

protected:
    void InternalUseStarting() { UseStarting.Raise(*this); }
    void InternalUseCompleted(bool success) { UseCompleted.Raise(*this, success); }
    void InternalPriorityChanged() { PriorityChanged.Raise(*this, _priority); }

private:
    int _priority = 0;
};
