#pragma once

#include "Items/ActionModule.h"

/// Shrinks a good away and then switches its object off, once.
class BlenderItemDespawnAction : public ActionModule {
public:
    /// Seconds of the shrink, and the scale on every axis it ends at.
    static constexpr float ShrinkTime = 0.8f;
    static constexpr float ShrunkScale = 0.001f;

    static void Describe(Fields<BlenderItemDespawnAction>& fields);

    bool IsDespawnInProgress() const { return _isDespawnInProgress; }
    /// Nothing after the first call.
    void DoThing() override;

protected:
    void OnDestroy() override;

private:
    bool _isDespawnInProgress = false;
};
