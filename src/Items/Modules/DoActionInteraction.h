#pragma once

#include "Items/Modules/InteractionModule.h"

class ActionModule;

/// Runs one chosen action of one chosen good when the collected good is dropped onto that good.
class DoActionInteraction : public InteractionModule {
public:
    static void Describe(Fields<DoActionInteraction>& fields);

    /// Runs _affectedItem when it is one of the target's actions.
    void Interact(Item& target) override;

private:
    Ref<ActionModule> _affectedItem;
};
