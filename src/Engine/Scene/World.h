#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The parts of a frame in which engine modules do their work, in frame order.
enum class FramePhase {
    PlatformEvents, ///< window, keys, touches and input actions
    Pointer, ///< pointer events for the interface and 3D objects, after physics
    Tweens,
    Animators,
    Particles, ///< after late update
    Layout, ///< after destruction
    Drawing,
    Flush, ///< stored settings written when changed
};

/// An engine module that the world steps: physics, input, tweens, drawing and so on.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void RunPhase(FramePhase phase) {}
    /// Runs once per fixed physics step, after the components' physics hooks.
    virtual void Simulate(float step) {}
    /// The application was paused or resumed, or is quitting.
    virtual void OnPause(bool paused) {}
    virtual void OnQuit() {}
};

/// How a clone is placed.
struct ClonePlacement {
    Transform* parent = nullptr; ///< nullptr: a root of scene
    Scene* scene = nullptr; ///< where a copy without a parent goes; nullptr: the active scene
    /// Keep the original's world pose instead of its local pose under the new parent.
    bool keepWorldPose = false;
    std::optional<Vector3> position; ///< world position, when given
    std::optional<Quaternion> rotation; ///< world rotation, when given
};

/// A scene that is loading or unloading over frames. Wait for it in a routine with Until.
class SceneOperation {
public:
    bool IsDone() const;
    Scene* GetScene() const;

private:
    friend class World;
    std::shared_ptr<struct SceneOperationState> _state;
};

/// The one world of a run: the scenes, the template store, the frame and its clock. Making a World makes it
/// the current one; destroying it really destroys everything and resets the run's statics.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// Runs one frame after realSeconds of real time; the caller owns the clock.
    void RunFrame(double realSeconds);

    /// The application's pause and focus, relayed to every active component and engine system.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);
    /// The quit notice, then every object is really destroyed, then stored settings are flushed.
    void Quit();
    bool HasQuit() const { return _quit; }
    /// Asks the application to quit at the end of this frame (a game's own exit).
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    void AddSystem(std::unique_ptr<WorldSystem> system);
    template <class T>
    T* GetSystem() const {
        for (auto& system : _systems)
            if (T* typed = dynamic_cast<T*>(system.get()))
                return typed;
        return nullptr;
    }

    /// Scenes come from whoever knows how to build them by name (the content module).
    using SceneBuilder = std::function<void(Scene& scene)>;
    void SetSceneBuilder(std::function<void(Scene&)> builder) { _sceneBuilder = std::move(builder); }
    /// Loads a scene on top of the others at once; its create and enable hooks have run when this returns.
    Scene& LoadScene(std::string name);
    /// Loads a scene over the next frames.
    SceneOperation LoadSceneAsync(std::string name);
    /// Unloads a scene over the next frames: its objects are destroyed.
    SceneOperation UnloadSceneAsync(Scene& scene);
    /// A new empty loaded scene.
    Scene& CreateScene(std::string name);
    Scene* FindScene(std::string_view name) const;
    Scene& ActiveScene() const;
    void SetActiveScene(Scene& scene);
    std::vector<Scene*> LoadedScenes() const;
    /// Moves a root object into the scene that is never unloaded, so that it outlives scene changes.
    void KeepAcrossScenes(SceneObject& object);
    /// Raised after a scene's create and enable hooks ran, and after it is gone.
    Event<Scene&> SceneLoaded;
    Event<Scene&> SceneUnloaded;

    /// The template store's root objects.
    const std::vector<std::unique_ptr<SceneObject>>& Templates() const { return _templates; }

    /// Clones a template or a live object with its listed fields; references inside the tree point into the copy.
    SceneObject& Clone(const SceneObject& original, const ClonePlacement& placement = {});
    /// Clones the object that holds component and gives the copy's counterpart of it.
    template <class T>
    T& Clone(const T& component, const ClonePlacement& placement = {}) {
        SceneObject& copy = Clone(component.Owner(), placement);
        return *dynamic_cast<T*>(copy.Components()[IndexOf(component)].get());
    }

    /// Takes effect at the end of the frame, or after delay seconds of scaled time.
    void Destroy(SceneObject& object, double delay = 0);
    void Destroy(Component& component, double delay = 0);
    /// Takes effect now; never inside the object's own hooks.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    /// Active components in loaded scenes, in scene and tree order.
    template <class T>
    T* FindFirst() const {
        T* found = nullptr;
        VisitActive([&](Component& component) {
            if (!found)
                found = dynamic_cast<T*>(&component);
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        VisitActive([&](Component& component) {
            if (T* typed = dynamic_cast<T*>(&component))
                found.push_back(typed);
            return true;
        });
        return found;
    }
    /// A loaded scene's active root by name.
    SceneObject* FindObject(std::string_view name) const;

    /// Live scene objects and components, for leak checks.
    size_t ObjectCount() const;

    // Clock.
    uint64_t Frame() const { return _frame; }
    double Time() const { return _time; }
    double RealTime() const { return _realTime; }
    float DeltaTime() const { return _inPhysicsStep ? PhysicsStep * _timeScale : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = std::max(0.0f, scale); }
    int TargetFrameRate() const { return _targetFrameRate; }
    /// -1 leaves the pace to the display.
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
    /// Physics steps of 0.02 s; a long frame runs at most this much game time.
    static constexpr float PhysicsStep = 0.02f;
    static constexpr float MaxFrameTime = 1.0f / 3.0f;

    /// Runs a hook-like call, logging an exception with the component's type and object path.
    static void Guard(Component& component, const char* hook, const std::function<void()>& call);

private:
    friend class SceneObject;
    friend class Component;
    friend class RoutineHandle;
    friend struct Routine::promise_type;
    friend void detail::SuspendRoutine(Routine::Handle, RoutineWait);

    struct HookEntry {
        Component* component;
        ObjectHandle handle;
        int order;
        uint64_t sequence;
    };
    struct HookList {
        std::vector<HookEntry> entries;
        size_t dead = 0;
        void Insert(Component& component);
        void Run(void (*call)(Component&), const char* hook);
    };
    struct PendingDestroy {
        ObjectHandle handle;
        Object* object;
        bool isComponent;
        double time;
    };

    static size_t IndexOf(const Component& component);
    void VisitActive(const std::function<bool(Component&)>& visit) const;
    /// Active, enabled components for the pause, focus and quit notices: by execution order, then tree order.
    std::vector<Ref<Component>> ActiveInExecutionOrder() const;

    // Lifecycle, called by SceneObject.
    void ComponentAdded(Component& component);
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void QueueStart(Component& component);
    void RunPendingStarts();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void RunDestruction();
    void RunPhase(FramePhase phase);

    // Routines.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopRoutinesOf(const Component& owner);
    void StopRoutinesOf(const SceneObject& object);
    void Resume(RoutineTask& task, Routine::Handle step);
    void RunRoutines(bool endOfFrame);
    void FinishRoutine(RoutineTask& task);

    SceneObject& AdoptRoot(std::unique_ptr<SceneObject> object, Scene* scene);
    void RunSceneOperations();

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _persistentScene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _templates;
    std::vector<std::unique_ptr<WorldSystem>> _systems;
    std::function<void(Scene&)> _sceneBuilder;
    std::vector<std::shared_ptr<SceneOperationState>> _sceneOperations;

    HookList _physicsHooks, _updateHooks, _lateUpdateHooks;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<PendingDestroy> _pendingDestroys;
    std::vector<std::unique_ptr<RoutineTask>> _routines;
    uint64_t _componentSequence = 0;

    uint64_t _frame = 0;
    double _time = 0, _realTime = 0;
    float _deltaTime = 0, _unscaledDeltaTime = 0, _timeScale = 1;
    double _physicsAccumulator = 0;
    bool _inPhysicsStep = false;
    int _targetFrameRate = 60;
    bool _paused = false, _quit = false, _quitRequested = false;
};

/// Shorthands for the current world's clock.
namespace Time {
inline float Delta() {
    return World::Current().DeltaTime();
}
inline float UnscaledDelta() {
    return World::Current().UnscaledDeltaTime();
}
/// Seconds of scaled game time since the world began.
inline double Now() {
    return World::Current().Time();
}
inline double RealNow() {
    return World::Current().RealTime();
}
inline float Scale() {
    return World::Current().TimeScale();
}
inline void SetScale(float scale) {
    World::Current().SetTimeScale(scale);
}
inline uint64_t Frame() {
    return World::Current().Frame();
}
} // namespace Time

/// Shorthands for the current world's destruction.
inline void Destroy(SceneObject& object, double delay = 0) {
    World::Current().Destroy(object, delay);
}
inline void Destroy(Component& component, double delay = 0) {
    World::Current().Destroy(component, delay);
}
inline SceneObject& Clone(const SceneObject& original, const ClonePlacement& placement = {}) {
    return World::Current().Clone(original, placement);
}
template <class T>
T* FindFirst() {
    return World::Current().FindFirst<T>();
}
