#pragma once

#include "Engine/Math/Guid.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Scene/Component.h"

#include <limits>
#include <vector>

class Item;

/// The sorting table's magnet. Switched on with a good, it pulls along every free, falling good of the same kind
/// that comes within reach below it, lifts them off gravity and keeps them together, shrinking the bunch a little
/// as it grows; switched off, it lets them all fall and regrow. A good that a box collects while held is left to the
/// box.
class Magnet : public Component {
public:
    /// The share of the way to the magnet that each held good covers in a physics step.
    static constexpr float Force = 0.2f;
    /// Seconds after switching on before a good that joins plays the grab feedback.
    static constexpr float ActivateSfxAfter = 0.1f;
    static constexpr float MaxGrabScale = 1;
    static constexpr float MinGrabScale = 0.6f;

    /// Pulls goods of item's kind from now on; item is the first held. Goods already held stay held.
    void Enable(Item& item);
    /// Drops every held good.
    void Disable();

    bool IsOn() const { return !_affectedItemId.IsEmpty(); }
    /// The held goods; the first is the one grabbed. Goods destroyed meanwhile read as empty.
    const std::vector<Ref<Item>>& AffectedItems() const { return _affectedItems; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool IsHeld(const Item& item) const;
    /// The held good, or nullptr once it is gone or a box has taken it: the box then owns its place, size, layer and
    /// body, and the magnet neither pulls, scales nor lets go of it.
    static Item* Holding(const Ref<Item>& held);

    Ref<CapsuleCollider> _collider;
    Guid _affectedItemId;
    std::vector<Ref<Item>> _affectedItems;
    float _liveTimer = 0; ///< seconds since switched on
    float _originalScale = std::numeric_limits<float>::lowest(); ///< the lowest float until first taken
};
