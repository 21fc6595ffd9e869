/*
 * Compares the object's pose with the one stored last and applies the opposite change to its
 * direct children. StorePose sets the baseline on creation and again after each correction, so a
 * change is undone just once.
 */
#include "Utilities/Components/ChildrenTransformFreezer.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Scene/SceneObject.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <vector>

REGISTER_COMPONENT(ChildrenTransformFreezer, Component);

void ChildrenTransformFreezer::Describe(Fields<ChildrenTransformFreezer>& fields) {
    fields.Add("_affectDisabled", &ChildrenTransformFreezer::_affectDisabled);
    fields.Add("_keepColliders", &ChildrenTransformFreezer::_keepColliders);
    fields.Add("_rotateButKeepGeometry", &ChildrenTransformFreezer::_rotateButKeepGeometry);
}

void ChildrenTransformFreezer::OnCreate() {
    StorePose();
}

void ChildrenTransformFreezer::OnUpdate() {
    Transform& self = GetTransform();
    if (self.PoseVersion() == _lastPoseVersion)
        return;
    const Vector3 localScale = self.LocalScale();
    // A zero axis would put a zero into scaleRatio, which the children are divided by. Leaving
    // before StorePose keeps the older baseline, so the whole change is made up for once the scale
    // is non-zero again.
    if (localScale.x == 0.0f || localScale.y == 0.0f || localScale.z == 0.0f)
        return;
    const Vector3 position = self.Position();
    // This is the turn that leads from the current rotation back to the stored one.
    const Quaternion deltaRotation = _lastRotation * Inverse(self.Rotation());
    const Vector3 scaleRatio = localScale / _lastLocalScale;
    const Vector3 move = position - _lastPosition;

    std::vector<Ref<Transform>> children;
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        // A child skipped here as inactive moves along with the object, and that is not made up
        // later, because StorePose still runs.
        Transform& child = self.Child(i);
        if (_affectDisabled || child.Owner().ActiveInHierarchy())
            children.emplace_back(&child);
    }
    for (const Ref<Transform>& ref : children) {
        Transform* child = ref.Get();
        if (!child)
            continue;
        if (!_rotateButKeepGeometry)
            Quib::Extensions::RotateAround(*child, position, deltaRotation);
        child->SetLocalScale(child->LocalScale() / scaleRatio);
        // If the object's scale goes from 1 to 2, a child at local 3 goes to 1.5 and keeps its
        // world distance. The move is taken off last, since this division works relative to the
        // object's new position.
        child->SetLocalPosition(child->LocalPosition() / scaleRatio);
        child->SetPosition(child->Position() - move);
    }
    StorePose();
}

void ChildrenTransformFreezer::StorePose() {
    Transform& self = GetTransform();
    _lastPosition = self.Position();
    _lastRotation = self.Rotation();
    _lastLocalScale = self.LocalScale();
    // Reading the world pose above lets the next change raise the version again.
    _lastPoseVersion = self.PoseVersion();
}
