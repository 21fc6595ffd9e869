#pragma once

#include "Engine/Physics/Collider.h"

/// A ball around the collider's centre; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    /// Local units.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
};
