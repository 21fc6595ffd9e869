#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

class Rigidbody;
class PhysicsWorld;

/// Ties its object's Rigidbody to another body, or to the world when none is given. Both pivots are taken
/// from the poses at the first step after the joint is enabled, so a joint starts out at rest.
class Joint : public Component {
public:
    static void Describe(Fields<Joint>& fields);
    ~Joint() override;

    /// Empty: the world.
    Rigidbody* OtherBody() const { return _otherBody.Get(); }
    void SetOtherBody(Rigidbody* body);
    /// Local to this object.
    Vector3 Pivot() const { return _pivot; }
    void SetPivot(Vector3 pivot);

protected:
    Joint() = default;
    void OnEnable() override;
    void OnDisable() override;
    /// reframe: take the rest pose again at the next step.
    void Changed(bool reframe);
    /// The world it is in while enabled, else nullptr.
    PhysicsWorld* GetWorld() const { return _world; }

private:
    friend class PhysicsJoints;

    Ref<Rigidbody> _otherBody;
    Vector3 _pivot{0};

    PhysicsWorld* _world = nullptr; ///< set while registered; the world unregisters before it goes
    struct PhysicsJointRecord* _record = nullptr;
};
