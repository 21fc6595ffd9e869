#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

/// Which frame a rotation or translation is given in.
enum class Space { World, Self };

/// The pose of a scene object relative to its parent, and its place among its siblings. Every scene object has
/// exactly one, as its first component. World values are derived and cached.
class Transform : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    /// Degrees, each in 0..360.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// The world scale, ignoring any skew from rotated, non-uniformly scaled parents.
    Vector3 LossyScale() const;

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// Rotation only.
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    /// Rotation and scale.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    /// The object's +z, +x and +y axes in the world.
    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void SetForward(Vector3 forward);
    void SetUp(Vector3 up);

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 target, Vector3 up = Vector3(0, 1, 0));

    Transform* Parent() const;
    /// Moves under parent (nullptr: the scene's root), keeping the world pose or the local one.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    size_t ChildCount() const;
    Transform& Child(size_t index) const;
    /// A descendant by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform& Root() const;
    bool IsChildOf(const Transform& ancestor) const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Grows whenever the world pose of this transform changes, also through an ancestor.
    uint64_t PoseVersion() const { return _poseVersion; }

protected:
    /// Called when the world pose changed; rectangle transforms and physics listen here.
    virtual void OnPoseChanged() {}
    /// Called when the object moved under another parent (or to the root), after its pose was kept or set;
    /// rectangle transforms measure themselves against the new parent here.
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;
    friend class World;

    void Invalidate();
    std::vector<std::unique_ptr<SceneObject>>* Siblings() const;

    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};
    mutable Matrix4 _localToWorld{1};
    mutable bool _worldDirty = true;
    uint64_t _poseVersion = 0;
};
