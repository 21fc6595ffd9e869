#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

class Area;
class Collider;

/// Something that sits on an area of a table, a drop or an insect, and sticks to a scoop of ice cream that touches
/// it: it rides along inside the ball from then on.
class AreaAddonItem : public Component {
public:
    /// World units above the area at which add-ons are let go.
    static constexpr float UpShift = 8;
    /// The share of its offset from the ball's centre that a stuck add-on keeps.
    static constexpr float StickPull = 0.7f;
    /// The tag of the scoop being carved.
    static constexpr const char* BallTag = "IceCreamBall";

    /// A scoop has picked the add-on up; raised once, as its collider is switched off.
    Event<AreaAddonItem&> Collected;

    /// The table's area the add-on was placed on; empty when placed by hand.
    ::Area* GetArea() const { return _area.Get(); }
    void SetArea(Ref<::Area> area) { _area = area; }
    ::Collider* GetCollider() const { return _addonCollider.Get(); }
    void SetCollider(Ref<::Collider> collider) { _addonCollider = collider; }

protected:
    void OnTriggerEnter(::Collider& other) override;

private:
    Ref<::Area> _area;
    Ref<::Collider> _addonCollider;
};
