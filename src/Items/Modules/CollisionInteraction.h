#pragma once

#include "Items/ItemModule.h"

#include <vector>

class ActionModule;

/// Runs an action of whatever the good's body hits: the first listed action whose object is the one hit.
class CollisionInteraction : public ItemModule {
public:
    static void Describe(Fields<CollisionInteraction>& fields);

    void SetAffectedItems(std::vector<Ref<ActionModule>> modules) { _affectedItems = std::move(modules); }
    const std::vector<Ref<ActionModule>>& AffectedItems() const { return _affectedItems; }

protected:
    void OnCollisionEnter(const Collision& collision) override;
    virtual void InvokeInteraction(ActionModule& module);

    std::vector<Ref<ActionModule>> _affectedItems;
};
