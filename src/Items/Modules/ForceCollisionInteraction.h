#pragma once

#include "Items/Modules/CollisionInteraction.h"

class Rigidbody;

/// A collision interaction that only a hit of the right strength sets off: harder than the good's durability but
/// not a wild one.
class ForceCollisionInteraction : public CollisionInteraction {
public:
    /// Metres per second of relative speed above which a hit is taken for a glitch and ignored.
    static constexpr float MaxHitSpeed = 50;

    static void Describe(Fields<ForceCollisionInteraction>& fields);

protected:
    void OnCollisionEnter(const Collision& collision) override;

private:
    std::vector<Ref<Rigidbody>> _excludedCollisions;
    float _durability = 10; ///< metres per second of relative speed that a hit must exceed
};
