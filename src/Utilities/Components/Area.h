#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

/// A box for random points, such as where insects and spawned goods appear. The box is centred at the object's world
/// position plus _center, ignores the object's rotation and scale, and is fixed when the component is created: later
/// moves of the object do not move it.
class Area : public Component {
public:
    static void Describe(Fields<Area>& fields);

    /// A point drawn uniformly in the box relative to the object's position at creation, one draw per axis (x, y, z).
    Vector3 GetLocalPosition() const;
    /// The same point in world space.
    Vector3 GetGlobalPosition() const;

    Vector3 Center() const { return _center; }
    Vector3 Size() const { return _size; }
    /// Sets the box and measures it again from the object's current position.
    void SetBox(Vector3 center, Vector3 size);

protected:
    void OnCreate() override;

private:
    void Measure();

    Vector3 _center{0.0f};
    Vector3 _size{0.0f};

    Vector3 _worldCenter{0.0f};
    Vector3 _localMin{0.0f};
    Vector3 _localMax{0.0f};
    Vector3 _globalMin{0.0f};
    Vector3 _globalMax{0.0f};
};
