#pragma once

#include "Engine/Content/Resources.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/World.h"

#include <functional>

// Operations on scene objects, components and transforms, and actions run later on a component's routines.
namespace Quib::Extensions {

/// The object's component of type T, added when it has none.
template <class T>
T& GetRequiredComponent(SceneObject& object) {
    if (T* found = object.GetComponent<T>())
        return *found;
    return object.AddComponent<T>();
}
template <class T>
T& GetRequiredComponent(Component& component) {
    return GetRequiredComponent<T>(component.Owner());
}

/// A component of type T in the scene: an active one first, else the first in tree order counting inactive
/// objects too; nullptr when the scene holds none or is not loaded.
template <class T>
T* GetRootComponent(const Scene& scene) {
    if (!scene.IsLoaded())
        return nullptr;
    for (T* component : World::Current().FindAll<T>())
        if (component->Owner().GetScene() == &scene)
            return component;
    for (const auto& root : scene.Roots())
        for (T* component : root->GetComponentsInChildren<T>(true))
            return component;
    return nullptr;
}

/// A copy of the template at path placed under parent (at the root of the active scene when none), given by its
/// component T; an unknown path throws ContentError, and a template without a T is a std::logic_error.
template <class T>
T& Instantiate(std::string_view path, Transform* parent = nullptr) {
    ClonePlacement placement;
    placement.parent = parent;
    SceneObject& copy = Resources::Instantiate(path, placement);
    if (T* component = copy.GetComponent<T>())
        return *component;
    throw std::logic_error("the template " + std::string(path) + " has no " + TypeName(typeid(T)));
}

/// A copy of source under the same parent, placed right after it among its siblings.
SceneObject& Duplicate(SceneObject& source);
/// The copy's counterpart of component, its object made by Duplicate.
template <class T>
T& Duplicate(T& source) {
    ClonePlacement placement;
    placement.parent = source.GetTransform().Parent();
    T& copy = World::Current().Clone(source, placement);
    copy.GetTransform().SetSiblingIndex(source.GetTransform().SiblingIndex() + 1);
    return copy;
}

/// Destroyed at the end of the current frame.
inline void SafeDestroy(SceneObject& object) {
    Destroy(object);
}
inline void SafeDestroy(Component& component) {
    Destroy(component);
}

/// True for a template: an object outside every loaded scene.
inline bool IsPrefab(const SceneObject& object) {
    return object.IsTemplate();
}

/// Local position (0, 0, z), unit scale, no rotation.
void Reset(Transform& transform, float z = 0.0f);
/// Turns the transform's world pose about pivot by rotation.
void RotateAround(Transform& transform, const Vector3& pivot, const Quaternion& rotation);
/// The layer of the object and of every descendant; no object does nothing.
void SetLayerRecursively(SceneObject* object, int newLayer);
/// The object and every descendant switched on or off.
void SetActiveStateRecursively(SceneObject* object, bool isActive);
/// The action on the object, then on every descendant, depth first and each node before its children.
void DoRecursively(SceneObject* object, const std::function<void(SceneObject&)>& action);
/// The action on each child in order, the parent excluded; with recursive, each child's subtree right after it.
void IterateChildren(SceneObject& parent, const std::function<void(SceneObject&)>& action, bool recursive = false);

/// Runs the action after delay seconds of scaled game time on the target's routines, which stop when its object is
/// deactivated or it is destroyed but not when it is only disabled. A delay of 0 or less runs it now and gives no
/// handle; an empty action runs nothing.
RoutineHandle Delayed(Component& target, std::function<void()> action, float delay);
/// The same after a number of frames: 1 runs it in the next frame.
RoutineHandle DelayedFrames(Component& target, std::function<void()> action, int frames);
/// Stops the routine on the target and empties the handle; false when the handle is empty or the target is gone.
bool TryKillCoroutine(Ref<Component> target, RoutineHandle& routine);

} // namespace Quib::Extensions
