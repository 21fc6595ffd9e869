#pragma once

#include "Items/ItemModule.h"

/// An item module with one thing to do, run by taps, boxes, triggers and levels that need not know what it is.
class ActionModule : public ItemModule {
public:
    virtual void DoThing() = 0;
};
