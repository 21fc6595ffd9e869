#pragma once

#include "Engine/Scene/Component.h"

#include <memory>
#include <string>
#include <vector>

class Scene;
class Transform;

/// A node of a scene: a name, a layer, a tag, an active switch, ordered children and components, the first of
/// which is always its Transform. Scene objects are owned by their parent or their scene; hold them by Ref.
class SceneObject final : public Object {
public:
    /// A new active object at the root of the active scene, or under parent (keeping its local pose).
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    /// A new root object of a given scene, which may still be loading.
    static SceneObject& CreateIn(Scene& scene, std::string name);
    /// A new object in the world's template store: outside every scene, its hooks never run.
    static SceneObject& CreateTemplate(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// 0..31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool ActiveSelf() const { return _activeSelf; }
    /// Active itself and all its ancestors; a template is never active in the world.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activating runs the create and enable hooks of components that wait for it; deactivating runs disable hooks
    /// and stops the routines of every component below.
    void SetActive(bool active);

    bool IsTemplate() const;
    /// The scene that holds this object, or nullptr for templates.
    Scene* GetScene() const;
    Transform& GetTransform() const { return *_transform; }

    SceneObject* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(size_t index) const { return *_children[index]; }
    /// A descendant by a path of names separated by '/'.
    SceneObject* Find(std::string_view path) const;
    /// "Root/Child/Grandchild", for messages.
    std::string Path() const;

    /// Adds a component; on an active object its create and enable hooks run inside this call. Adding a kind of
    /// Transform replaces the plain one in place, keeping its local pose and its place first among the components;
    /// Refs to the plain one turn empty, so a rectangle transform is best added right after the object is made.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(RegisteredType<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component of type T (or derived) in component order, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* object = this; object; object = object->_parent)
            if (includeInactive || object->ActiveInHierarchy() || IsTemplate())
                if (T* found = object->GetComponent<T>())
                    return found;
        return nullptr;
    }
    /// This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy() && !IsTemplate())
            return nullptr;
        if (T* found = GetComponent<T>())
            return found;
        for (auto& child : _children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const SceneObject* object = this; object; object = object->_parent)
            if (includeInactive || object->ActiveInHierarchy() || IsTemplate())
                object->AppendComponents(found);
        return found;
    }

    template <class T>
    static const ComponentType& RegisteredType();

private:
    friend class World;
    friend class Transform;
    friend class Scene;

    SceneObject(std::string name, Scene* scene);

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (auto& component : _components)
            if (T* typed = dynamic_cast<T*>(component.get()))
                found.push_back(typed);
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy() && !IsTemplate())
            return;
        AppendComponents(found);
        for (auto& child : _children)
            child->CollectInChildren(found, includeInactive);
    }
    Component& ReplaceTransform(const ComponentType& type);
    void RefreshActive(bool parentActive);
    void SetSceneRecursive(Scene* scene);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    Scene* _scene = nullptr; ///< nullptr for templates
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

const ComponentType& RequireRegisteredType(std::type_index type);

template <class T>
const ComponentType& SceneObject::RegisteredType() {
    static const ComponentType& type = RequireRegisteredType(typeid(T));
    return type;
}

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}
