#pragma once

#include "Engine/Physics/Collider.h"

/// A cylinder with round ends along one local axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    /// Local units.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// End to end in local units, never less than twice the radius.
    float Height() const { return _height; }
    void SetHeight(float height);
    /// The local axis it lies along: 0 x, 1 y, 2 z.
    int Axis() const { return _axis; }
    void SetAxis(int axis);

    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    int _axis = 1;
};
