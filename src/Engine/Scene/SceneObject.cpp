/*
 * Builds scene objects, links them into a tree and manages their components. Every object gets a
 * Transform in the first component slot at construction; the Create functions then attach it to a
 * parent or hand it to the world as a root. A null scene marks a template, which RefreshActive
 * keeps inactive. Changes of activity run from parent to children, and the world is told only when
 * an object's state flips.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/World.h"

#include <stdexcept>

SceneObject::SceneObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) {
    auto transform = std::make_unique<Transform>();
    // This transform does not pass through AddComponent or World::ComponentAdded, so its owner,
    // type and created flag are set by hand.
    transform->_owner = this;
    transform->_type = &RegisteredType<Transform>();
    transform->_created = true;
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Children and components go before the object itself, children first, so that no part outlives its owner.
    _children.clear();
    // Removes the last added first and leaves the transform in front, so the other components can
    // still reach it while they are destroyed.
    while (_components.size() > 1)
        _components.pop_back();
    _components.clear();
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    World& world = World::Current();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), &world.ActiveScene()));
    if (parent) {
        SceneObject& owner = parent->Owner();
        SceneObject& result = *object;
        result._parent = &owner;
        // A child takes its parent's scene, not the active one given at construction. Under a
        // template that is null, so the child becomes a template too.
        result.SetSceneRecursive(owner._scene);
        owner._children.push_back(std::move(object));
        // Comes last because it reads the scene set above and may run hooks, which then find the
        // object already in its parent's list.
        result.RefreshActive(owner.ActiveInHierarchy());
        return result;
    }
    return world.AdoptRoot(std::move(object), &world.ActiveScene());
}

SceneObject& SceneObject::CreateIn(Scene& scene, std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), &scene));
    return World::Current().AdoptRoot(std::move(object), &scene);
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
    World& world = World::Current();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), nullptr));
    return world.AdoptRoot(std::move(object), nullptr);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range(fmt::format("layer {} of {} is outside 0..31", layer, Path()));
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    // A template only remembers the flag. A root is treated as if it had an active parent.
    if (!IsTemplate())
        RefreshActive(_parent ? _parent->ActiveInHierarchy() : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    bool active = parentActive && _activeSelf && !IsTemplate() && _scene && _scene->_loaded;
    // An unchanged state ends the walk here, without visiting the children.
    if (active == _activeInHierarchy) {
        if (active)
            return;
        // Children may still think they are active when they were attached to a freshly activated parent.
        return;
    }
    // Stored before the world is called, so that code run from there sees the new state.
    _activeInHierarchy = active;
    World& world = World::Current();
    if (active)
        world.Activate(*this);
    else
        world.Deactivate(*this);
    // Hooks may add children during the walk, so it goes by index and reads the size anew each
    // time. It passes the member rather than the local value because a hook may have switched this
    // object again.
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->RefreshActive(_activeInHierarchy);
}

// Changes only the scene pointers; the active state must be refreshed afterwards, as Create does.
void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children)
        child->SetSceneRecursive(scene);
}

bool SceneObject::IsTemplate() const {
    return _scene == nullptr;
}

Scene* SceneObject::GetScene() const {
    return _scene;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    // The factory is empty for types that were abstract or not default constructible at
    // registration.
    if (!type.create)
        throw std::logic_error("the component type " + type.name + " cannot be created");
    // An object has exactly one transform. A derived transform may take the place of the plain
    // one; adding a plain one, or a second derived one, throws.
    if (type.IsA(RegisteredType<Transform>()) && _transform) {
        if (_transform->_type != &RegisteredType<Transform>() || &type == &RegisteredType<Transform>())
            throw std::logic_error(Path() + " already has a transform");
        return ReplaceTransform(type);
    }
    std::unique_ptr<Component> component = type.create();
    Component& added = *component;
    // Owner and type must be set before ComponentAdded, since the component's own methods use them
    // without a null check.
    added._owner = this;
    added._type = &type;
    _components.push_back(std::move(component));
    World::Current().ComponentAdded(added);
    return added;
}

// Swaps the transform in place, carrying over its pose and life-cycle flags so that it continues
// where the old one was.
Component& SceneObject::ReplaceTransform(const ComponentType& type) {
    std::unique_ptr<Component> made = type.create();
    auto* replacement = dynamic_cast<Transform*>(made.get());
    if (!replacement)
        throw std::logic_error("the component type " + type.name + " is not a transform");
    Transform& old = *_transform;
    replacement->_owner = this;
    replacement->_type = &type;
    replacement->_enabled = old._enabled;
    replacement->_created = old._created;
    replacement->_enableHooked = old._enableHooked;
    replacement->_started = old._started;
    replacement->_sequence = old._sequence;
    replacement->_localPosition = old._localPosition;
    replacement->_localRotation = old._localRotation;
    replacement->_localScale = old._localScale;
    // One past the old version, so a version remembered from the old transform does not match.
    replacement->_poseVersion = old._poseVersion + 1;
    // This destroys the old transform: everything must be copied by now, and pointers or
    // references to it are no longer valid.
    _components.front() = std::move(made);
    _transform = replacement;
    return *replacement;
}

// Walks down one name at a time among direct children, so "Arm/Hand" looks for Arm here and then
// Hand below it. The first child of a name wins, inactive ones included, and an empty path returns
// this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (auto& child : current->_children)
            if (child->_name == name) {
                next = child.get();
                break;
            }
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

// Starts with the root's own name, whereas Find starts below its object, so a root's Find does not
// resolve a full path. Siblings may share a name, so a path need not be unique.
std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

// Throws where ComponentType::Find would return nullptr, so callers can use the reference
// unchecked.
const ComponentType& RequireRegisteredType(std::type_index type) {
    if (const ComponentType* found = ComponentType::Find(type))
        return *found;
    throw std::logic_error("the component type " + TypeName(type) + " is not registered");
}
