#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector.h"
#include "MiniGames/IceCream/AreaAddonItem.h"

class Animator;
class SceneObject;
class Transform;

/// A cockroach or spider that wanders from one random point of its area to the next, pausing now and then, and
/// follows the uneven ground under it, tilting with it.
class Insect : public AreaAddonItem {
public:
    static void Describe(Fields<Insect>& fields);

    /// How far above each balance anchor the ground ray starts, in world units.
    static constexpr float VerticalRaycastOffset = 2;
    /// The body's height above the ground, in world units.
    static constexpr float Height = 0.05f;
    /// How near (on the floor plan) a target counts as reached, in world units.
    static constexpr float ArriveDistance = 0.1f;
    /// Seconds of game time an insect rests between two walks, both ends included.
    static constexpr float MinRest = 0.3f;
    static constexpr float MaxRest = 1.5f;

    /// Wanders within area from the next StartMoving on; the insect's current parent is remembered as its home.
    void SetZone(Ref<::Area> area);
    /// Starts wandering afresh.
    void StartMoving();
    /// Stands still where it is.
    void StopMoving();
    /// Puts a carried-off insect back under its home, where it is now, and lets it wander again; nothing when the
    /// home is gone.
    void TryReturnToZone();
    /// A random point of the zone, or the origin while it has none.
    Vector3 GetNewPosition() const;
    /// Stands the insect at position facing lookAngle degrees about the vertical, settled on the ground below it.
    void MoveToPosition(Vector3 position, float lookAngle);

    bool IsInited() const { return _isInited; }
    bool IsMoving() const { return _walk.IsRunning(); }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

protected:
    void OnStart() override;

private:
    Routine Walk();
    void SetWalking(bool walking);
    void OnCollected(AreaAddonItem& self);

    Ref<Animator> _animator;
    Ref<::Collider> _collider;
    Ref<SceneObject> _defaultSkin;
    Ref<SceneObject> _alternateSkin;
    Ref<Transform> _rotationRoot;
    Ref<Transform> _forwardBalanceAnchor;
    Ref<Transform> _backwardBalanceAnchor;
    float _speed = 1; ///< world units per second

    bool _isInited = false;
    float _balanceArmLength = 0; ///< world units between the two anchors
    RoutineHandle _walk;
    Ref<Transform> _originalParent;
};
