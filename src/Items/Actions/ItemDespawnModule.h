#pragma once

#include "Items/ActionModule.h"

/// Takes its good out of play by switching its object off, at once or after shrinking it away.
class ItemDespawnModule : public ActionModule {
public:
    /// Seconds of the shrink, and the scale on every axis it ends at.
    static constexpr float ShrinkTime = 0.8f;
    static constexpr float ShrunkScale = 0.001f;

    static void Describe(Fields<ItemDespawnModule>& fields);

    bool IsDespawnInProgress() const { return _isDespawnInProgress; }
    /// Nothing while a shrink runs.
    void DoThing() override;

protected:
    void OnDestroy() override;

private:
    bool _isAnimated = false;
    bool _isDespawnInProgress = false;
};
