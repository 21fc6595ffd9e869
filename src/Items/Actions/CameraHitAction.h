#pragma once

#include "Items/ActionModule.h"

/// Knocks its good away from the play camera.
class CameraHitAction : public ActionModule {
public:
    /// Newton seconds, at once.
    static constexpr float HitForce = 180;

    void DoThing() override { Hit(); }
    void Hit();
};
