#pragma once

#include "Items/Modules/CollisionInteraction.h"

/// A collision interaction in which each action answers one hit only.
class OneTimeCollisionInteraction : public CollisionInteraction {
protected:
    /// Takes the action off the list, then runs it.
    void InvokeInteraction(ActionModule& module) override;
};
