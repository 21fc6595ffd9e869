/*
 * Copies, resets and turns scene objects, walks their trees and runs actions later on a
 * component's routines. The recursive setters go through DoRecursively, which handles the object
 * itself and leaves the descendants to IterateChildren. Delayed and DelayedFrames return the
 * handle that TryKillCoroutine takes to stop the wait.
 */
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include "Engine/Math/Rotation.h"

#include <vector>

namespace Quib::Extensions {

namespace {

// The action is a by-value parameter so that the coroutine owns it across the wait; a reference
// could dangle by the time it resumes.
Routine RunAfterSeconds(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    action();
}

Routine RunAfterFrames(std::function<void()> action, int frames) {
    while (frames-- > 0)
        co_await NextFrame();
    action();
}

// Children are gathered before the action runs, so that an action that adds or removes children does not disturb
// the walk.
std::vector<Ref<SceneObject>> ChildrenOf(const SceneObject& parent) {
    std::vector<Ref<SceneObject>> children;
    children.reserve(parent.ChildCount());
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        children.emplace_back(&parent.Child(i));
    return children;
}

} // namespace

SceneObject& Duplicate(SceneObject& source) {
    ClonePlacement placement;
    placement.parent = source.GetTransform().Parent();
    SceneObject& copy = Clone(source, placement);
    copy.GetTransform().SetSiblingIndex(source.GetTransform().SiblingIndex() + 1);
    return copy;
}

void Reset(Transform& transform, float z) {
    transform.SetLocalPosition({0.0f, 0.0f, z});
    transform.SetLocalScale(Vec3::One);
    transform.SetLocalRotation(Quat::Identity);
}

void RotateAround(Transform& transform, const Vector3& pivot, const Quaternion& rotation) {
    // A half turn about z with the pivot at (1, 0, 0) takes a position of (3, 0, 0) to (-1, 0, 0).
    transform.SetPosition(pivot + rotation * (transform.Position() - pivot));
    transform.SetRotation(rotation * transform.Rotation());
}

void SetLayerRecursively(SceneObject* object, int newLayer) {
    DoRecursively(object, [newLayer](SceneObject& node) { node.SetLayer(newLayer); });
}

void SetActiveStateRecursively(SceneObject* object, bool isActive) {
    DoRecursively(object, [isActive](SceneObject& node) { node.SetActive(isActive); });
}

void DoRecursively(SceneObject* object, const std::function<void(SceneObject&)>& action) {
    if (!object || !action)
        return;
    action(*object);
    IterateChildren(*object, action, true);
}

void IterateChildren(SceneObject& parent, const std::function<void(SceneObject&)>& action, bool recursive) {
    if (!action)
        return;
    for (const Ref<SceneObject>& child : ChildrenOf(parent)) {
        if (SceneObject* live = child.Get())
            action(*live);
        // The reference is read again because the action may have left it empty. The child's own
        // children are gathered only now, so those the action just gave it are visited, while
        // siblings it added to parent are not.
        if (SceneObject* live = child.Get(); live && recursive)
            IterateChildren(*live, action, true);
    }
}

RoutineHandle Delayed(Component& target, std::function<void()> action, float delay) {
    if (!action)
        return {};
    if (delay <= 0.0f) {
        action();
        return {};
    }
    return target.StartRoutine(RunAfterSeconds(std::move(action), delay));
}

RoutineHandle DelayedFrames(Component& target, std::function<void()> action, int frames) {
    if (!action)
        return {};
    if (frames <= 0) {
        action();
        return {};
    }
    return target.StartRoutine(RunAfterFrames(std::move(action), frames));
}

bool TryKillCoroutine(Ref<Component> target, RoutineHandle& routine) {
    if (routine == RoutineHandle() || !target)
        return false;
    target->StopRoutine(routine);
    // Emptying the handle makes a second call return false. When the target is gone, the handle is
    // left as it was.
    routine = {};
    return true;
}

} // namespace Quib::Extensions
