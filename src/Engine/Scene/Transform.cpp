/*
 * Keeps the pose of a scene object in a tree: position, rotation and scale are stored relative to
 * the parent, and world values are worked out on demand. Setters in world terms convert through
 * the parent and end in the local setters, whose Invalidate marks the transform and its
 * descendants stale and raises their pose versions. LocalToWorld rebuilds its cached matrix at the
 * next read, while world rotation and scale are multiplied up the chain on every call. Reparenting
 * and sibling order work on the lists that own the scene objects, so moving a transform moves
 * ownership too.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Math/Matrix.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

REGISTER_COMPONENT(Component, void);
REGISTER_COMPONENT(Transform, Component);

// World::Clone copies components through these fields; a pose member missing here would keep its
// default in the copy. The matrix cache is derived and stays out.
void Transform::Describe(Fields<Transform>& fields) {
    fields.Add("position", &Transform::_localPosition);
    fields.Add("rotation", &Transform::_localRotation);
    fields.Add("scale", &Transform::_localScale);
}

// Every change counts, also one that follows another before anyone read the pose: watchers compare versions.
void Transform::Invalidate() {
    _worldDirty = true;
    ++_poseVersion;
    // Runs before the children are marked, so an override can count on fresh values for this
    // transform and its ancestors, but not for its descendants.
    OnPoseChanged();
    SceneObject& owner = Owner();
    for (size_t i = 0; i < owner._children.size(); ++i)
        owner._children[i]->_transform->Invalidate();
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // A unit quaternion keeps the matrix built from it free of extra scale.
    _localRotation = glm::normalize(rotation);
    Invalidate();
}

Vector3 Transform::LocalEulerAngles() const {
    return ::EulerAngles(_localRotation);
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Euler(degrees));
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Invalidate();
}

// Sets both with a single walk over the descendants, where two separate setters would walk them
// twice and raise the versions by 2.
void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    Invalidate();
}

const Matrix4& Transform::LocalToWorld() const {
    if (_worldDirty) {
        // Scale applies first, then rotation, then translation: with scale 2, a quarter turn about
        // z and position (5, 0, 0), the local point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and
        // finally (5, 2, 0).
        Matrix4 local = glm::translate(Matrix4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                        glm::scale(Matrix4(1.0f), _localScale);
        Transform* parent = Parent();
        // The climb ends at the first ancestor with a valid cache. That is enough because
        // Invalidate marks whole subtrees, so nothing above a valid matrix is stale.
        _localToWorld = parent ? parent->LocalToWorld() * local : local;
        _worldDirty = false;
    }
    return _localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    return SafeInverse(LocalToWorld());
}

Vector3 Transform::Position() const {
    return Vector3(LocalToWorld()[3]);
}

void Transform::SetPosition(Vector3 position) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    // Multiplied from the quaternions rather than taken out of the matrix, so scale and skew in
    // the parents cannot distort it.
    return parent ? glm::normalize(parent->Rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* parent = Parent();
    // Solves parent * local = rotation for local.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
    return ::EulerAngles(Rotation());
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Euler(degrees));
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    Transform* parent = Parent();
    if (!parent) {
        SetLocalPositionAndRotation(position, rotation);
        return;
    }
    SetLocalPositionAndRotation(parent->InverseTransformPoint(position), glm::inverse(parent->Rotation()) * rotation);
}

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return Vector3(LocalToWorld() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return Vector3(WorldToLocal() * Vector4(point, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return glm::inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    // With w = 0 the translation column drops out; the point versions pass w = 1 to include it.
    return Vector3(LocalToWorld() * Vector4(vector, 0.0f));
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return Vector3(WorldToLocal() * Vector4(vector, 0.0f));
}

Vector3 Transform::Forward() const {
    return Rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::Right() const {
    return Rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::Up() const {
    return Rotation() * Vector3(0, 1, 0);
}

void Transform::SetForward(Vector3 forward) {
    if (glm::dot(forward, forward) < 1e-10f)
        return;
    forward = glm::normalize(forward);
    // A forward close to vertical is nearly parallel to the usual up and would leave the roll
    // undefined. Straight up, (0, 1, 0), takes (0, 0, -1) as its up instead.
    Vector3 up = std::abs(forward.y) > 0.999f ? Vector3(0, 0, forward.y > 0 ? -1 : 1) : Vector3(0, 1, 0);
    LookAt(Position() + forward, up);
}

void Transform::SetUp(Vector3 up) {
    if (glm::dot(up, up) < 1e-10f)
        return;
    // The turn is measured from the fixed up axis, not from the current rotation, so the earlier
    // heading is lost.
    SetRotation(FromToRotation(Vec3::Up, up));
}

void Transform::Translate(Vector3 offset, Space space) {
    // A Self offset is turned but not scaled: on an object of scale 2, an offset of length 1 still
    // moves it 1 world unit.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 degrees, Space space) {
    Quaternion turn = Euler(degrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(_localRotation * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    if (glm::dot(axis, axis) < 1e-10f)
        return;
    Quaternion turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // The offset from the point is turned and so is the object itself. About z by 90 degrees
    // around (2, 0, 0), position (3, 0, 0) has offset (1, 0, 0), which becomes (0, 1, 0) and gives
    // (2, 1, 0).
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 forward = target - Position();
    if (SqrMagnitude(forward) < 1e-10f)
        return;
    SetRotation(LookRotation(forward, up));
}

Transform* Transform::Parent() const {
    SceneObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    SceneObject& self = Owner();
    SceneObject* newParent = parent ? &parent->Owner() : nullptr;
    if (newParent == self._parent)
        return;
    // The climb begins at the new parent itself, so self is refused as its own parent too. A ring
    // would own itself and make every walk up the parents endless.
    for (SceneObject* ancestor = newParent; ancestor; ancestor = ancestor->_parent)
        if (ancestor == &self)
            throw std::logic_error("cannot parent " + self.Path() + " under its own descendant");
    if (newParent && newParent->IsTemplate() != self.IsTemplate())
        throw std::logic_error("cannot move " + self.Path() + " between the template store and a scene");

    // Read before the move, while the old parent still defines the world pose.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();

    World& world = World::Current();
    std::unique_ptr<SceneObject> holder;
    auto take = [&](std::vector<std::unique_ptr<SceneObject>>& siblings) {
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == &self) {
                holder = std::move(*it);
                siblings.erase(it);
                return;
            }
    };
    if (self._parent)
        take(self._parent->_children);
    else if (self._scene)
        take(self._scene->_roots);
    else
        take(const_cast<std::vector<std::unique_ptr<SceneObject>>&>(world.Templates()));

    // The holder owns the object between the two lists. Without a new parent, _scene stays as it
    // was, so the object becomes a root of the scene it is already in, or of the template store.
    self._parent = newParent;
    if (newParent) {
        self.SetSceneRecursive(newParent->_scene);
        newParent->_children.push_back(std::move(holder));
    } else if (self._scene) {
        self._scene->_roots.push_back(std::move(holder));
    } else {
        const_cast<std::vector<std::unique_ptr<SceneObject>>&>(world.Templates()).push_back(std::move(holder));
    }

    _worldDirty = false;
    Invalidate();
    if (keepWorldPose) {
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1);
        auto safeDivide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0.0f; };
        // Written without its own Invalidate, since the pose setter below does that. World scale 6
        // under a parent of scale 2 gives 3; an axis where the parent's scale is about 0 gets 0.
        _localScale = Vector3(safeDivide(scale.x, parentScale.x), safeDivide(scale.y, parentScale.y),
                              safeDivide(scale.z, parentScale.z));
        SetPositionAndRotation(position, rotation);
    }
    OnParentChanged();
    // Comes last, so that hooks run by a change of activity see the new parent and the final pose.
    if (!self.IsTemplate())
        self.RefreshActive(newParent ? newParent->ActiveInHierarchy() : true);
}

size_t Transform::ChildCount() const {
    return Owner().ChildCount();
}

Transform& Transform::Child(size_t index) const {
    return Owner().Child(index).GetTransform();
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* found = Owner().Find(path);
    return found ? &found->GetTransform() : nullptr;
}

Transform& Transform::Root() const {
    const Transform* current = this;
    while (Transform* parent = current->Parent())
        current = parent;
    return const_cast<Transform&>(*current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* current = this; current; current = current->Parent())
        if (current == &ancestor)
            return true;
    return false;
}

size_t Transform::SiblingIndex() const {
    const SceneObject& self = Owner();
    auto* siblings = Siblings();
    for (size_t i = 0; siblings && i < siblings->size(); ++i)
        if ((*siblings)[i].get() == &self)
            return i;
    return 0;
}

void Transform::SetSiblingIndex(size_t index) {
    auto* siblings = Siblings();
    if (!siblings)
        return;
    size_t current = SiblingIndex();
    // The index is the final place, after removal: in A, B, C, moving A to 2 leaves B, C and then
    // gives B, C, A. Larger values are cut to the last place. Poses do not depend on the order, so
    // nothing is invalidated.
    index = std::min(index, siblings->size() - 1);
    auto holder = std::move((*siblings)[current]);
    siblings->erase(siblings->begin() + long(current));
    siblings->insert(siblings->begin() + long(index), std::move(holder));
}

void Transform::SetAsLastSibling() {
    auto* siblings = Siblings();
    if (siblings)
        SetSiblingIndex(siblings->size() - 1);
}

// Picks the list that owns this object: the parent's children, the scene's roots, or the template
// store when it has neither.
std::vector<std::unique_ptr<SceneObject>>* Transform::Siblings() const {
    SceneObject& self = Owner();
    if (self._parent)
        return &self._parent->_children;
    if (self._scene)
        return &self._scene->_roots;
    return &const_cast<std::vector<std::unique_ptr<SceneObject>>&>(World::Current().Templates());
}
