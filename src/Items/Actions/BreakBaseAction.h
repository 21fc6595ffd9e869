#pragma once

#include "Items/ActionModule.h"

/// Breaks its good, once.
class BreakBaseAction : public ActionModule {
public:
    bool isBroken = false;

    void DoThing() override { Break(); }
    /// True the first time, false on every later call.
    virtual bool Break();
};
