#pragma once

#include "Engine/Physics/Collider.h"

/// A box around the collider's centre, aligned with its object's axes.
class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    /// Edge lengths in local units.
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

    ColliderShape Shape() const override;

private:
    Vector3 _size{1};
};
