/*
 * Drives scenes of objects through time: RunFrame advances the clocks, then runs scene operations,
 * starts, physics steps, updates, routines, late updates, destruction and drawing in a fixed
 * order. A component passes through create, enable and start, tracked by flags on it, and enters
 * the hook lists that the frame runs only when it starts. Hooks may change the tree while it is
 * being walked, so destruction and asynchronous scene changes are queued, and loops that call
 * hooks go by index or hold Refs. A standard exception from a hook is logged with the component's
 * path, and the frame goes on.
 */
#include "Engine/Scene/World.h"

#include "Engine/Core/RoutineTask.h"
#include "Engine/Core/RunState.h"
#include "Engine/System/Log.h"

#include <stdexcept>
#include <unordered_map>

namespace {
// Set by the constructor and cleared at the end of the destructor; World::Current and
// World::Exists read it.
World* current = nullptr;
}

// Shared between the queue in the world and the SceneOperation handles given out, so either side
// may be dropped first. The Ref lets a handle outlive the scene it names.
struct SceneOperationState {
    enum class Kind { Load, Unload } kind = Kind::Load;
    std::string name;
    Ref<Scene> scene;
    uint64_t startFrame = 0;
    bool done = false;
};

bool SceneOperation::IsDone() const {
    // An empty handle counts as done, so waiting on one ends at once.
    return !_state || _state->done;
}

Scene* SceneOperation::GetScene() const {
    // Null while a load is still waiting, after a load that failed, and once the scene is gone.
    return _state ? _state->scene.Get() : nullptr;
}

World::World() {
    if (current)
        throw std::logic_error("only one world may exist at a time");
    // Set before the first scene is made, so World::Current already works while CreateScene runs.
    current = this;
    CreateScene("Main");
}

World::~World() {
    if (!_quit)
        Quit();
    // The systems go while current is still set, so their destructors can reach the world.
    _systems.clear();
    current = nullptr;
    RunState::Reset();
}

World& World::Current() {
    if (!current)
        throw std::logic_error("there is no world");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

// Only exceptions derived from std::exception are caught; anything else passes on to the caller.
void World::Guard(Component& component, const char* hook, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, fmt::format("{} of {} on {}", hook, component.Type().name, component.Owner().Path()));
    }
}

namespace {

// Does the same as Guard, but takes the callable directly and so needs no std::function for each
// hook call.
template <class F>
void RunHook(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, fmt::format("{} of {} on {}", hook, component.Type().name, component.Owner().Path()));
    }
}

} // namespace

// Hook lists -----------------------------------------------------------------------------------------------------

void World::HookList::Insert(Component& component) {
    // The order and sequence are copied into the entry, so a sequence changed later would not move
    // it. Clone therefore numbers its copies before they wake.
    HookEntry entry{&component, component.Handle(), component.Type().executionOrder, component._sequence};
    // Sorts by execution order, then by age. With (order, sequence) entries (0, 3), (0, 9) and
    // (10, 1), a new (0, 5) lands between the first two.
    auto place = std::upper_bound(entries.begin(), entries.end(), entry, [](const HookEntry& a, const HookEntry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    entries.insert(place, entry);
}

void World::HookList::Run(void (*call)(Component&), const char* hook) {
    // The count is fixed up front, so a list that grows during the run does not make it longer;
    // the second test covers one that shrinks.
    const size_t count = entries.size();
    for (size_t i = 0; i < count && i < entries.size(); ++i) {
        // A copy, because a hook that makes the list grow could move its storage. The handle is
        // tested before the pointer is used, as the component may have been freed since it was
        // inserted.
        HookEntry entry = entries[i];
        if (!entry.handle.IsAlive()) {
            ++dead;
            continue;
        }
        Component& component = *entry.component;
        // Disabled or inactive components keep their entry and are passed over, so enabling one
        // again needs no new insertion.
        if (!component._enabled || !component._started || component._destroying ||
            !component._owner->_activeInHierarchy)
            continue;
        RunHook(component, hook, [&] { call(component); });
    }
    // The counter adds up skips over several runs, not distinct entries. With 40 dead among 1000,
    // the seventh run brings it to 280, and 280 * 4 > 1000 sweeps them out. Small lists wait until
    // more than 64 skips have gathered.
    if (dead > 64 && dead * 4 > entries.size()) {
        std::erase_if(entries, [](const HookEntry& entry) { return !entry.handle.IsAlive(); });
        dead = 0;
    }
}

// Lifecycle --------------------------------------------------------------------------------------------------------

void World::ComponentAdded(Component& component) {
    // Numbers grow in the order of adding and break ties between equal execution orders. On an
    // inactive object this is all that happens; create and enable wait for Activate.
    component._sequence = ++_componentSequence;
    if (component._owner->_activeInHierarchy) {
        // Set before the hook, so an OnCreate that switches its own object off and on again is not
        // called a second time.
        component._created = true;
        RunHook(component, "create", [&] { component.OnCreate(); });
        // Tested again after OnCreate, which may have disabled the component, deactivated the
        // object or begun its destruction.
        if (component._enabled && component._owner->_activeInHierarchy && !component._destroying)
            EnableComponent(component);
    }
}

// Takes the components in order and finishes create and enable for one before going to the next.
// The size is read anew at each step, so a component added by a hook is reached too; the flags
// keep its hooks from running twice.
void World::Activate(SceneObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._destroying)
            continue;
        if (!component._created) {
            component._created = true;
            RunHook(component, "create", [&] { component.OnCreate(); });
        }
        // A hook may have deactivated the object; the remaining components then wait for the next
        // activation.
        if (!object._activeInHierarchy)
            return;
        if (component._enabled && !component._enableHooked)
            EnableComponent(component);
    }
}

void World::Deactivate(SceneObject& object) {
    // Routines end before the first disable hook, so no routine of this object is left waiting
    // when OnDisable runs.
    StopRoutinesOf(object);
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._enableHooked)
            DisableComponent(component);
    }
}

void World::EnableComponent(Component& component) {
    if (component._enableHooked)
        return;
    // The flag flips before the hook and pairs the calls: one OnDisable for each OnEnable, even
    // when a hook changes the state again.
    component._enableHooked = true;
    RunHook(component, "enable", [&] { component.OnEnable(); });
    if (!component._started)
        QueueStart(component);
}

void World::DisableComponent(Component& component) {
    if (!component._enableHooked)
        return;
    component._enableHooked = false;
    RunHook(component, "disable", [&] { component.OnDisable(); });
}

// The flag keeps a component that is switched off and on several times before the next frame from
// being queued more than once.
void World::QueueStart(Component& component) {
    if (component._startQueued)
        return;
    component._startQueued = true;
    _pendingStarts.emplace_back(&component);
}

void World::RunPendingStarts() {
    // Starts may enable more components; those wait for the next frame.
    std::vector<Ref<Component>> pending = std::move(_pendingStarts);
    // A moved-from vector has no promised content, so it is cleared before starts queue new
    // entries in it.
    _pendingStarts.clear();
    for (Ref<Component>& ref : pending) {
        // An earlier OnStart in this pass may have destroyed this component, in which case its Ref
        // is empty.
        Component* component = ref.Get();
        if (!component || component->_started || component->_destroying)
            continue;
        if (!component->_enabled || !component->_owner->_activeInHierarchy) {
            // Left unstarted but free to queue again, so the next enable gives it another chance
            // to start.
            component->_startQueued = false;
            continue;
        }
        // Entered in the hook lists before OnStart runs. Starts come ahead of physics and update
        // in the frame, so the first update can follow in the same frame, also when OnStart threw
        // and was logged.
        component->_started = true;
        const HookSet& hooks = component->Type().hooks;
        if (hooks.physicsStep)
            _physicsHooks.Insert(*component);
        if (hooks.update)
            _updateHooks.Insert(*component);
        if (hooks.lateUpdate)
            _lateUpdateHooks.Insert(*component);
        RunHook(*component, "start", [&] { component->OnStart(); });
    }
}

// Destruction ------------------------------------------------------------------------------------------------------

void World::Destroy(SceneObject& object, double delay) {
    if (object._destroying)
        return;
    _pendingDestroys.push_back({object.Handle(), &object, false, _time + std::max(0.0, delay)});
}

void World::Destroy(Component& component, double delay) {
    if (component._destroying)
        return;
    // The other parts of an object reach its pose through _transform without a null test, so a
    // transform leaves only with its object.
    if (&component == component._owner->_transform) {
        Log::Error("a transform cannot be destroyed alone; destroy its object {}", component._owner->Path());
        return;
    }
    _pendingDestroys.push_back({component.Handle(), &component, true, _time + std::max(0.0, delay)});
}

// Runs the hooks and frees the object inside the call, so references to it are invalid afterwards.
void World::DestroyImmediate(SceneObject& object) {
    if (!object._destroying)
        DestroyNow(object);
}

void World::DestroyImmediate(Component& component) {
    if (!component._destroying)
        DestroyNow(component);
}

void World::RunDestruction() {
    if (_pendingDestroys.empty())
        return;
    // Destroy hooks may queue more; those whose time has come go in this same pass.
    for (size_t i = 0; i < _pendingDestroys.size(); ++i) {
        // A copy, because destroy hooks may append to the queue and move its storage.
        PendingDestroy entry = _pendingDestroys[i];
        if (entry.time > _time || !entry.handle.IsAlive())
            continue;
        // Cleared before the hooks run, so the sweep at the end drops this entry. Entries that are
        // not yet due keep a live handle and stay queued.
        _pendingDestroys[i].handle = {};
        if (entry.isComponent) {
            auto* component = static_cast<Component*>(entry.object);
            if (!component->_destroying)
                DestroyNow(*component);
        } else {
            auto* object = static_cast<SceneObject*>(entry.object);
            if (!object->_destroying)
                DestroyNow(*object);
        }
    }
    std::erase_if(_pendingDestroys, [](const PendingDestroy& entry) { return !entry.handle.IsAlive(); });
}

namespace {

// Only collects; the caller sets the flags. Parents come before their children: a root with
// children A and B, where A has a child C, gives root, A, C, B.
void MarkDestroying(SceneObject& object, std::vector<SceneObject*>& order) {
    order.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i)
        MarkDestroying(object.Child(i), order);
}

} // namespace

void World::DestroyNow(SceneObject& object) {
    std::vector<SceneObject*> tree;
    MarkDestroying(object, tree);
    Ref<SceneObject> root(&object);
    // The whole tree is flagged before any hook runs, so a hook that destroys another object of
    // the tree returns at once and does not tear it down twice.
    for (SceneObject* node : tree)
        node->_destroying = true;
    // Every disable hook in the tree runs before the first destroy hook, so an OnDestroy finds the
    // other components already disabled.
    for (SceneObject* node : tree) {
        StopRoutinesOf(*node);
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component& component = *node->_components[i];
            component._destroying = true;
            if (component._enableHooked) {
                component._enableHooked = false;
                RunHook(component, "disable", [&] { component.OnDisable(); });
            }
        }
    }
    for (SceneObject* node : tree)
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component& component = *node->_components[i];
            // A component whose object was never active had no OnCreate, and gets no OnDestroy
            // either.
            if (component._created)
                RunHook(component, "destroy", [&] { component.OnDestroy(); });
        }
    // The Ref turns empty if a hook caused the object to be freed already; touching its sibling
    // list would then read freed memory.
    if (!root)
        return;
    auto* siblings = object._transform->Siblings();
    for (auto it = siblings->begin(); it != siblings->end(); ++it)
        if (it->get() == &object) {
            // Taken out of the list before it is freed, so destructors see a list without a
            // half-dead entry. The descendants go with it, being owned by their parents.
            std::unique_ptr<SceneObject> doomed = std::move(*it);
            siblings->erase(it);
            doomed.reset();
            break;
        }
}

void World::DestroyNow(Component& component) {
    component._destroying = true;
    StopRoutinesOf(component);
    if (component._enableHooked) {
        component._enableHooked = false;
        RunHook(component, "disable", [&] { component.OnDisable(); });
    }
    if (component._created)
        RunHook(component, "destroy", [&] { component.OnDestroy(); });
    auto& components = component._owner->_components;
    for (auto it = components.begin(); it != components.end(); ++it)
        if (it->get() == &component) {
            // Erased from the list first; the component itself is freed when doomed leaves its
            // scope at the break.
            std::unique_ptr<Component> doomed = std::move(*it);
            components.erase(it);
            break;
        }
}

// Scenes -----------------------------------------------------------------------------------------------------------

SceneObject& World::AdoptRoot(std::unique_ptr<SceneObject> object, Scene* scene) {
    // Taken before the move, which leaves the pointer empty. The object is in the roots before
    // RefreshActive, so hooks woken there find it in its scene.
    SceneObject& adopted = *object;
    if (scene) {
        scene->_roots.push_back(std::move(object));
        adopted.RefreshActive(true);
    } else {
        _templates.push_back(std::move(object));
    }
    return adopted;
}

// The scene counts as loaded at once, but becomes the active one only if there is none.
Scene& World::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name)));
    Scene& scene = *_scenes.back();
    scene._loaded = true;
    if (!_activeScene)
        _activeScene = &scene;
    return scene;
}

// Builds, wakes and announces the scene inside this call, and leaves the choice of active scene as
// it is. Throws when no builder is set, and passes on what the builder throws.
Scene& World::LoadScene(std::string name) {
    if (!_sceneBuilder)
        throw std::logic_error("no scene builder is set to load " + name);
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *_scenes.back();
    // Objects are built inactive in an unloaded scene, then the whole scene wakes up at once.
    try {
        _sceneBuilder(scene);
    } catch (...) {
        // A scene that fails to build goes whole, so that no half-built objects linger in an unloaded scene.
        while (!scene._roots.empty())
            DestroyNow(*scene._roots.back());
        std::erase_if(_scenes, [&](const std::unique_ptr<Scene>& held) { return held.get() == &scene; });
        throw;
    }
    // Set before the roots wake, so their hooks can already find this scene among the loaded ones.
    scene._loaded = true;
    // A waking root may move itself or others out of the scene; every root that was built still wakes once.
    std::vector<Ref<SceneObject>> roots;
    for (auto& root : scene._roots)
        roots.emplace_back(root.get());
    for (Ref<SceneObject>& root : roots)
        if (SceneObject* object = root.Get(); object && !object->_destroying)
            object->RefreshActive(true);
    // Raised after the roots have woken; the starts of their components are still pending at this
    // point.
    SceneLoaded.Raise(scene);
    return scene;
}

SceneOperation World::LoadSceneAsync(std::string name) {
    auto state = std::make_shared<SceneOperationState>();
    state->kind = SceneOperationState::Kind::Load;
    state->name = std::move(name);
    // A request made during frame 10 is carried out in frame 11 at the earliest. The load then
    // runs in one go inside that frame.
    state->startFrame = _frame;
    _sceneOperations.push_back(state);
    SceneOperation operation;
    operation._state = state;
    return operation;
}

SceneOperation World::UnloadSceneAsync(Scene& scene) {
    auto state = std::make_shared<SceneOperationState>();
    state->kind = SceneOperationState::Kind::Unload;
    state->name = scene.Name();
    state->scene = &scene;
    state->startFrame = _frame;
    // The scene leaves searches and visits at once and its roots go inactive here, while its
    // objects are freed only when the operation runs in a later frame.
    scene._loaded = false;
    for (size_t i = 0; i < scene._roots.size(); ++i)
        scene._roots[i]->RefreshActive(false);
    _sceneOperations.push_back(state);
    SceneOperation operation;
    operation._state = state;
    return operation;
}

void World::RunSceneOperations() {
    if (_sceneOperations.empty())
        return;
    // Taken out as a whole, so operations queued by hooks or listeners during the loop land in the
    // emptied list and wait for a later frame.
    auto operations = std::move(_sceneOperations);
    _sceneOperations.clear();
    for (auto& operation : operations) {
        if (operation->startFrame >= _frame) {
            _sceneOperations.push_back(operation);
            continue;
        }
        if (operation->kind == SceneOperationState::Kind::Load) {
            // A scene that cannot be built ends its operation without a scene; the frame and the other operations
            // go on.
            try {
                operation->scene = &LoadScene(operation->name);
            } catch (const std::exception& error) {
                // The operation is still marked done below, so a waiter does not hang; its
                // GetScene then returns null.
                Log::Exception(error, "loading the scene " + operation->name);
            }
        } else if (Scene* scene = operation->scene.Get()) {
            while (!scene->_roots.empty())
                DestroyNow(*scene->_roots.back());
            if (_activeScene == scene)
                _activeScene = nullptr;
            for (auto it = _scenes.begin(); it != _scenes.end(); ++it)
                if (it->get() == scene) {
                    // Off the list but still alive while listeners run, so they can read the scene
                    // though searches no longer find it. It is freed at the break.
                    std::unique_ptr<Scene> doomed = std::move(*it);
                    _scenes.erase(it);
                    SceneUnloaded.Raise(*doomed);
                    break;
                }
            // Runs after the listeners, so an active scene chosen by one of them is kept;
            // otherwise the oldest scene in the list takes over.
            if (!_activeScene && !_scenes.empty())
                _activeScene = _scenes.front().get();
        }
        operation->done = true;
    }
}

// Scenes still being built or on their way out are passed over; among equal names the oldest wins.
Scene* World::FindScene(std::string_view name) const {
    for (auto& scene : _scenes)
        if (scene->Name() == name && scene->_loaded)
            return scene.get();
    return nullptr;
}

Scene& World::ActiveScene() const {
    if (!_activeScene)
        throw std::logic_error("there is no active scene");
    return *_activeScene;
}

void World::SetActiveScene(Scene& scene) {
    _activeScene = &scene;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (auto& scene : _scenes)
        if (scene->_loaded)
            scenes.push_back(scene.get());
    return scenes;
}

void World::KeepAcrossScenes(SceneObject& object) {
    if (object.IsTemplate() || object.Parent()) {
        Log::Error("only a root object of a scene can outlive scene changes, not {}", object.Path());
        return;
    }
    // The holding scene is made at the first use and then shared. Being marked as loaded, it takes
    // part in searches and visits like any other scene.
    if (!_persistentScene) {
        _scenes.push_back(std::make_unique<Scene>("KeptAcrossScenes"));
        _persistentScene = _scenes.back().get();
        _persistentScene->_loaded = true;
    }
    Scene* from = object._scene;
    if (from == _persistentScene)
        return;
    auto& roots = from->_roots;
    for (auto it = roots.begin(); it != roots.end(); ++it)
        if (it->get() == &object) {
            std::unique_ptr<SceneObject> moved = std::move(*it);
            roots.erase(it);
            // Each object stores its own scene pointer, so the descendants must be updated too.
            // The active state is not touched, so the move runs no enable or disable hooks.
            moved->SetSceneRecursive(_persistentScene);
            _persistentScene->_roots.push_back(std::move(moved));
            return;
        }
}

namespace {

// Visits an object's enabled components, then its children, and leaves out inactive subtrees.
// False means that visit asked to stop and is handed up through every level; an inactive object
// returns true so that its siblings are still visited.
bool VisitTree(const SceneObject& object, const std::function<bool(Component&)>& visit) {
    if (!object.ActiveInHierarchy())
        return true;
    for (auto& component : object.Components())
        if (component->Enabled() && !visit(*component))
            return false;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (!VisitTree(object.Child(i), visit))
            return false;
    return true;
}

} // namespace

// The loops hold iterators into the live lists, so visit must not add or remove scenes, objects or
// components. Callers that run hooks gather Refs first, as ActiveInExecutionOrder does.
void World::VisitActive(const std::function<bool(Component&)>& visit) const {
    for (auto& scene : _scenes)
        if (scene->_loaded)
            for (auto& root : scene->_roots)
                if (!VisitTree(*root, visit))
                    return;
}

// Compares root objects only and does not descend into children; inactive roots are skipped.
SceneObject* World::FindObject(std::string_view name) const {
    for (auto& scene : _scenes)
        if (scene->_loaded)
            for (auto& root : scene->_roots)
                if (root->Name() == name && root->ActiveInHierarchy())
                    return root.get();
    return nullptr;
}

size_t World::ObjectCount() const {
    size_t count = 0;
    std::function<void(const SceneObject&)> countTree = [&](const SceneObject& object) {
        // Components count as well: an object with its Transform and one more component adds 3.
        // Inactive objects, unloaded scenes and templates are included.
        count += 1 + object.Components().size();
        for (size_t i = 0; i < object.ChildCount(); ++i)
            countTree(object.Child(i));
    };
    for (auto& scene : _scenes)
        for (auto& root : scene->_roots)
            countTree(*root);
    for (auto& root : _templates)
        countTree(*root);
    return count;
}

// Cloning ----------------------------------------------------------------------------------------------------------

size_t World::IndexOf(const Component& component) {
    auto& components = component._owner->_components;
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &component)
            return i;
    throw std::logic_error("a component is not on its own object");
}

namespace {

// Maps each original object and component to its copy. A reference that points inside the copied
// tree is led to the copy, while one that points outside is not in the map and keeps its target.
class TreeCopy final : public CloneContext {
public:
    std::unordered_map<const Object*, Object*> map;
    Object* Remap(Object* original) override {
        auto found = map.find(original);
        return found == map.end() ? original : found->second;
    }
};

} // namespace

SceneObject& World::Clone(const SceneObject& original, const ClonePlacement& placement) {
    TreeCopy copy;
    // The parent decides first, then the given scene, then the active one. ActiveScene is called
    // only when neither is given, so only then can a missing active scene throw.
    Scene* scene = placement.parent  ? placement.parent->Owner()._scene
                   : placement.scene ? placement.scene
                                     : &ActiveScene();
    bool intoTemplates = placement.parent && placement.parent->Owner().IsTemplate();

    // Build the copy's tree with bare components first, so that every reference has somewhere to point.
    std::function<std::unique_ptr<SceneObject>(const SceneObject&, SceneObject*)> build = [&](const SceneObject& source,
                                                                                              SceneObject* parent) {
        std::unique_ptr<SceneObject> object(new SceneObject(source._name, intoTemplates ? nullptr : scene));
        object->_parent = parent;
        object->_tag = source._tag;
        object->_layer = source._layer;
        object->_activeSelf = source._activeSelf;
        copy.map[&source] = object.get();
        // The new object already has a plain Transform. Another kind must replace it before the
        // mapping below, or the map would point at the one that was discarded.
        if (source._transform->_type != object->_transform->_type)
            object->ReplaceTransform(*source._transform->_type);
        copy.map[source._transform] = object->_transform;
        // Starts at 1 because the transform at 0 is handled above. Components being destroyed, and
        // types that have no create function, are left out.
        for (size_t i = 1; i < source._components.size(); ++i) {
            const Component& component = *source._components[i];
            if (component._destroying || !component._type->create)
                continue;
            std::unique_ptr<Component> made = component._type->create();
            made->_owner = object.get();
            made->_type = component._type;
            made->_enabled = component._enabled;
            copy.map[&component] = made.get();
            object->_components.push_back(std::move(made));
        }
        for (auto& child : source._children)
            if (!child->_destroying)
                object->_children.push_back(build(*child, object.get()));
        return object;
    };
    std::unique_ptr<SceneObject> root = build(original, nullptr);

    // The map holds objects as well as components, and only components have described fields. Its
    // order does not matter, since values are read from the originals alone.
    for (auto& [source, target] : copy.map) {
        auto* sourceComponent = dynamic_cast<const Component*>(source);
        if (!sourceComponent)
            continue;
        CopyFields(sourceComponent->_type->Fields(), FieldSelf(static_cast<Object*>(target)),
                   FieldSelf(const_cast<Object*>(source)), copy);
    }

    SceneObject& result = *root;
    Transform& transform = *result._transform;
    // Read from the original, whose parent may differ from the copy's, so the copied local pose
    // alone could not give it.
    Vector3 worldPosition = original._transform->Position();
    Quaternion worldRotation = original._transform->Rotation();
    result._parent = placement.parent ? &placement.parent->Owner() : nullptr;
    if (result._parent)
        result._parent->_children.push_back(std::move(root));
    else if (intoTemplates || !scene)
        _templates.push_back(std::move(root));
    else
        scene->_roots.push_back(std::move(root));
    transform._worldDirty = false;
    // The pose fields were written past the setters, so this raises the pose versions and tells
    // listeners throughout the copied tree.
    transform.Invalidate();
    transform.OnParentChanged();
    if (placement.keepWorldPose)
        transform.SetPositionAndRotation(worldPosition, worldRotation);
    // Applied after keepWorldPose, so explicit values win. With only a position given, the
    // rotation is the copy's current world rotation.
    if (placement.position || placement.rotation)
        transform.SetPositionAndRotation(placement.position.value_or(transform.Position()),
                                         placement.rotation.value_or(transform.Rotation()));

    if (!result.IsTemplate()) {
        // Numbering in tree order keeps the copies' hook order stable.
        std::function<void(SceneObject&)> number = [&](SceneObject& object) {
            for (auto& component : object._components)
                component->_sequence = ++_componentSequence;
            for (auto& child : object._children)
                number(*child);
        };
        number(result);
        // Waking comes last, so create and enable hooks see copied fields, remapped references,
        // the final pose and the place in the tree. Copies in the template store get neither
        // numbers nor hooks.
        result.RefreshActive(result._parent ? result._parent->ActiveInHierarchy() : true);
    }
    return result;
}

// Routines ---------------------------------------------------------------------------------------------------------

namespace detail {

double ScaledClock() {
    return World::Current().Time();
}
double RealClock() {
    return World::Current().RealTime();
}
uint64_t FrameNumber() {
    return World::Current().Frame();
}

} // namespace detail

// Takes over the routine's frame and runs its first step before returning. Templates may own
// routines although they are never active.
RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle top = routine.Release();
    if (!top)
        return {};
    if (owner._destroying || (!owner._owner->_activeInHierarchy && !owner._owner->IsTemplate())) {
        Log::Error("cannot start a routine of {} on the inactive object {}", owner.Type().name, owner.Owner().Path());
        // Release gave up ownership, so a refused routine has to be destroyed by hand.
        top.destroy();
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->owner = &owner;
    task->ownerHandle = owner.Handle();
    task->top = top;
    task->leaf = top;
    task->wait.kind = RoutineWait::Kind::Frame;
    task->wait.frame = _frame;
    task->index = _routines.size();
    top.promise().task = task.get();
    RoutineTask& started = *task;
    _routines.push_back(std::move(task));
    // Made before the first step, because a routine that ends in that step takes its task with it
    // and started must not be used afterwards.
    RoutineHandle handle(&started);
    Resume(started, top);
    return handle;
}

void World::Resume(RoutineTask& task, Routine::Handle step) {
    task.running = true;
    // The default wait, for a step that sets none: go on in the next frame. It is set before
    // resuming so that the step can replace it.
    task.wait = RoutineWait{RoutineWait::Kind::Frame, _frame};
    step.resume();
    task.running = false;
    // A stop requested during the step is carried out here, since a coroutine must not be
    // destroyed while it is executing. The task is gone after this call.
    if (task.top.done() || task.stopRequested)
        FinishRoutine(task);
}

void World::FinishRoutine(RoutineTask& task) {
    if (task.top.done() && task.top.promise().error) {
        try {
            std::rethrow_exception(task.top.promise().error);
        } catch (const std::exception& error) {
            // The owner may have been freed before its routine ended; the message then leaves out
            // its name and path.
            Component* owner = task.ownerHandle.IsAlive() ? task.owner : nullptr;
            Log::Exception(error, owner ? fmt::format("routine of {} on {}", owner->Type().name, owner->Owner().Path())
                                        : std::string("routine"));
        } catch (...) {
            Log::Error("a routine ended with an unknown exception");
        }
    }
    // The slot is left null rather than erased, so the indices stored in other tasks and the loops
    // over the list stay valid. RunRoutines closes the gaps.
    size_t index = task.index;
    // Destroying the frames runs the routine's destructors, which may start or stop other routines.
    std::unique_ptr<RoutineTask> doomed = std::move(_routines[index]);
    doomed.reset();
}

void World::StopRoutine(RoutineHandle routine) {
    RoutineTask* task = routine.Task();
    if (!task)
        return;
    if (task->running)
        task->stopRequested = true;
    else
        FinishRoutine(*task);
}

void World::StopRoutinesOf(const Component& owner) {
    for (size_t i = 0; i < _routines.size(); ++i) {
        RoutineTask* task = _routines[i].get();
        // The liveness test matters even when the pointers match, as a new component may sit at
        // the address of a freed one.
        if (!task || task->owner != &owner || !task->ownerHandle.IsAlive())
            continue;
        if (task->running)
            task->stopRequested = true;
        else
            FinishRoutine(*task);
    }
}

void World::StopRoutinesOf(const SceneObject& object) {
    for (size_t i = 0; i < _routines.size(); ++i) {
        RoutineTask* task = _routines[i].get();
        // The handle is tested before the owner is followed to its object, since the pointer may
        // be stale.
        if (!task || !task->ownerHandle.IsAlive() || task->owner->_owner != &object)
            continue;
        if (task->running)
            task->stopRequested = true;
        else
            FinishRoutine(*task);
    }
}

void World::RunRoutines(bool endOfFrame) {
    // Routines started during this pass have already run their first step and are not visited
    // again until the next pass.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count && i < _routines.size(); ++i) {
        RoutineTask* task = _routines[i].get();
        if (!task || task->running)
            continue;
        const RoutineWait& wait = task->wait;
        bool ready = false;
        switch (wait.kind) {
        case RoutineWait::Kind::Frame:
            // The frame test keeps a routine started by an update hook earlier in this frame from
            // running a second step in it.
            ready = !endOfFrame && _frame > wait.frame;
            break;
        case RoutineWait::Kind::ScaledTime:
            ready = !endOfFrame && _frame > wait.frame && _time >= wait.until;
            break;
        case RoutineWait::Kind::RealTime:
            ready = !endOfFrame && _frame > wait.frame && _realTime >= wait.until;
            break;
        case RoutineWait::Kind::Condition:
            ready = !endOfFrame && wait.condition && wait.condition();
            break;
        case RoutineWait::Kind::Routine:
            ready = !endOfFrame && !wait.routine.IsAlive();
            break;
        case RoutineWait::Kind::EndOfFrame:
            ready = endOfFrame;
            break;
        }
        // The condition just called may have stopped this very routine. Its slot is then null and
        // the task pointer is dead.
        if (!ready || !_routines[i])
            continue;
        Resume(*task, task->leaf);
    }
    // Close the gaps left by routines that ended, keeping the order in which they began.
    size_t kept = 0;
    for (size_t i = 0; i < _routines.size(); ++i)
        if (_routines[i]) {
            // The stored index must follow the move, as FinishRoutine uses it to find the slot.
            _routines[i]->index = kept;
            if (kept != i)
                _routines[kept] = std::move(_routines[i]);
            ++kept;
        }
    _routines.resize(kept);
}

// The frame ----------------------------------------------------------------------------------------------------

void World::AddSystem(std::unique_ptr<WorldSystem> system) {
    _systems.push_back(std::move(system));
}

void World::RunPhase(FramePhase phase) {
    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->RunPhase(phase);
}

void World::RunFrame(double realSeconds) {
    if (_quit)
        return;
    realSeconds = std::max(0.0, realSeconds);
    ++_frame;
    // Real time takes the full step, while the frame's delta is capped at MaxFrameTime, so a long
    // stall does not become one huge step. A frame of 0.02 seconds under the cap, at time scale
    // 0.5, adds 0.02 to real time and 0.01 to scaled time.
    _realTime += realSeconds;
    _unscaledDeltaTime = float(std::min(realSeconds, double(MaxFrameTime)));
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _time += _deltaTime;

    RunPhase(FramePhase::PlatformEvents);
    // Comes before the starts, so components of a scene loaded here start in this same frame.
    RunSceneOperations();
    RunPendingStarts();

    _physicsAccumulator += _deltaTime;
    // At time scale 0 the threshold is 0 too and the first test would hold forever; the second one
    // ends the loop.
    while (_physicsAccumulator >= PhysicsStep * _timeScale && _timeScale > 0) {
        _physicsAccumulator -= PhysicsStep * _timeScale;
        _inPhysicsStep = true;
        // Component hooks run before the systems simulate, so what they change counts in this same
        // step.
        _physicsHooks.Run([](Component& component) { component.OnPhysicsStep(); }, "physics step");
        for (size_t i = 0; i < _systems.size(); ++i)
            _systems[i]->Simulate(PhysicsStep);
        _inPhysicsStep = false;
    }

    RunPhase(FramePhase::Pointer);
    _updateHooks.Run([](Component& component) { component.OnUpdate(); }, "update");
    RunRoutines(false);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animators);
    _lateUpdateHooks.Run([](Component& component) { component.OnLateUpdate(); }, "late update");
    RunPhase(FramePhase::Particles);
    // After the last hooks of the frame and before layout and drawing, so objects due for
    // destruction are not drawn. What an end-of-frame routine destroys waits for the next frame.
    RunDestruction();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Drawing);
    RunRoutines(true);
    RunPhase(FramePhase::Flush);
}

std::vector<Ref<Component>> World::ActiveInExecutionOrder() const {
    std::vector<Ref<Component>> components;
    VisitActive([&](Component& component) {
        components.emplace_back(&component);
        return true;
    });
    // The sort is stable, so equal execution orders keep their tree order; the hook lists break
    // such ties by sequence instead. The result holds Refs because a hook may destroy a component
    // that is still to come.
    std::stable_sort(components.begin(), components.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return a->Type().executionOrder < b->Type().executionOrder;
    });
    return components;
}

// Calls that change nothing run no hooks. The flag does not hold back RunFrame, which never tests
// it.
void World::SetPaused(bool paused) {
    if (_paused == paused)
        return;
    _paused = paused;
    std::vector<Ref<Component>> components = ActiveInExecutionOrder();
    for (auto& ref : components)
        if (Component* component = ref.Get())
            RunHook(*component, "pause", [&] { component->OnPause(paused); });
    for (auto& system : _systems)
        system->OnPause(paused);
}

// Unlike SetPaused, this keeps no state, so hooks run on every call, also with the same value
// twice.
void World::SetFocused(bool focused) {
    std::vector<Ref<Component>> components = ActiveInExecutionOrder();
    for (auto& ref : components)
        if (Component* component = ref.Get())
            RunHook(*component, "focus", [&] { component->OnFocus(focused); });
}

void World::Quit() {
    if (_quit)
        return;
    // Quit hooks run while the scenes are still whole; disable and destroy hooks follow as the
    // objects go.
    std::vector<Ref<Component>> components = ActiveInExecutionOrder();
    for (auto& ref : components)
        if (Component* component = ref.Get())
            RunHook(*component, "quit", [&] { component->OnQuit(); });
    _quit = true;
    for (auto& scene : _scenes)
        while (!scene->_roots.empty())
            DestroyNow(*scene->_roots.back());
    while (!_templates.empty()) {
        // Templates are freed without hooks, and each leaves the list before its destructor runs.
        std::unique_ptr<SceneObject> doomed = std::move(_templates.back());
        _templates.pop_back();
    }
    _routines.clear();
    // Systems hear of the end after the objects are gone, but before the emptied scenes are freed.
    for (auto& system : _systems)
        system->OnQuit();
    _scenes.clear();
    _activeScene = nullptr;
}
