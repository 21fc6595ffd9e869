#pragma once

#include "Data/ItemAvailability.h"
#include "Engine/Core/Routine.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Math/Guid.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/Dragging/DraggableMobile.h"
#include "Items/ItemModule.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

class Material;
class MeshDrawer;
class Rigidbody;
class Transform;

/// One good that the player sees, drags, taps or packs. Every copy of a kind of good carries the GUID the designer
/// gave that kind, so goods are told apart by GUID, never by object. The good relays the pointer's events and holds
/// a few flags; everything else it does comes from its modules, which register under their exact type.
class Item : public ZorvTools::DraggableMobile,
             public IPointerClick,
             public IPointerDown,
             public IPointerUp,
             public IPointerEnter,
             public IPointerExit {
public:
    using ItemAvailability = ::ItemAvailability;

    /// How a good turns while it flies into a box.
    enum class RotationMode : int32_t { None = 0, Original = 1, Face = 2, RandomDeviation = 3, NoRotation = 4 };

    /// Equal for the same good, or for two goods with the same GUID; also a hash of the GUID.
    struct IdComparer {
        bool operator()(Ref<const Item> a, Ref<const Item> b) const;
        size_t operator()(Ref<const Item> item) const;
    };
    /// Equal only for the same object; the hash is still the GUID's.
    struct RefComparer {
        bool operator()(Ref<const Item> a, Ref<const Item> b) const;
        size_t operator()(Ref<const Item> item) const;
    };

    /// Kilograms: every good weighs the same, whatever its size.
    static constexpr float DefaultMass = 15;
    static constexpr IdComparer Comparer{};
    static constexpr RefComparer ReferenceComparer{};

    /// The pointer entered or left any good.
    static Event<Item&, PointerEvent&>& HoverEntered();
    static Event<Item&, PointerEvent&>& HoverExited();

    Event<Item&, PointerEvent&> DragBegan;
    Event<Item&, PointerEvent&> Dragged;
    Event<Item&, PointerEvent&> DragEnded;
    Event<Item&, PointerEvent&> Tapped;
    /// The pointer went down on the good, and up again.
    Event<Item&, PointerEvent&> GestureStarted;
    Event<Item&, PointerEvent&> GestureEnded;
    /// The good became collected.
    Event<Item&> Collected;

    /// A place that a kind of box assigns to the good it collects.
    Ref<Transform> TargetMovement;
    /// Set by the boxes while they throw the good out.
    RoutineHandle ThrowOperation;

    static void Describe(Fields<Item>& fields);

    /// The GUID; a good that was never created in a scene (a template) parses its text at every read. Throws
    /// FormatError when the designer's text is not a GUID.
    Guid Id() const;
    /// A fresh random GUID.
    void CreateNewId();
    void SetNewGuid(const Guid& guid);
    void SetNewId(const Guid& guid) { SetNewGuid(guid); }
    /// Takes the GUID from the designer's text again.
    void DeserealizeId();

    /// False for nothing and for objects that are not goods.
    virtual bool Equals(const Object* other) const;
    bool Equals(const Item* other) const { return Comparer(this, other); }
    virtual size_t GetHashCode() const;

    const std::string& Name() const { return _name; }
    /// "item_" and the name in lower case with underscores for spaces; empty for an empty name.
    const std::string& LocalizedNameKey();
    std::string LocalizedName();
    /// The key that goods and groups build from a name: prefix, then the name in lower case (ASCII letters) with
    /// every space replaced by an underscore.
    static std::string LocalizationKeyOf(std::string_view prefix, std::string_view name);

    Rigidbody* GetRigidbody() const { return _rigidbody.Get(); }
    MeshDrawer* MeshRenderer() const { return _renderer.Get(); }
    void SetRenderer(Ref<MeshDrawer> renderer) { _renderer = renderer; }
    bool IsKinematic() const;
    /// A kinematic good detects contacts ahead of it, a dynamic one only where it stands.
    void SetIsKinematic(bool kinematic);
    /// Kilograms.
    void SetMass(float mass);
    virtual void SetDefaultMass();
    /// The colliders on the good's own object (not its children), gathered on the first call and kept.
    const std::vector<Ref<Collider>>& GetColliders();
    /// Switches those colliders and the body's collisions.
    void SetCollisionsActive(bool active);
    void SetPhysicMaterial(const PhysicsMaterial& material);
    Ref<Material> GetMaterial() const;
    void SetMaterial(Ref<Material> material);
    int Layer() const;
    /// The layer of the good's object and all below it.
    void SetLayer(int layer);

    /// From the begin of a pointer drag to its end.
    bool IsDragging() const { return _isDragging; }
    bool IsCollected() const { return _isCollected; }
    /// Raises Collected when the value becomes true; writing the current value does nothing.
    void SetIsCollected(bool collected);
    RotationMode DragRotationMode() const { return _dragRotationMode; }
    void SetDragRotationMode(RotationMode mode) { _dragRotationMode = mode; }
    /// Copies the collectibles manager shows in its slots; the highlight leaves them alone.
    bool IsLockedVisuals() const { return _isLockedVisuals; }
    void SetIsLockedVisuals(bool locked) { _isLockedVisuals = locked; }

    /// Whether the player owns the good, read from the saved game state once and then kept.
    bool IsAvailable();
    /// Changes the kept value only; SetAvailable also stores it.
    void SetIsAvailable(bool available) { _isAvailable = available; }
    /// Makes the good (and the members of its group) available or locked; with keepState also in the saved game state,
    /// remembering a newly available good as recently purchased. Gives whether the availability changed.
    bool SetAvailable(bool available, bool keepState);

    /// A copy of this good under root for the interface: no collisions, kinematic.
    Item& CloneForUI(Transform& root);
    /// Takes the template's local pose, the interface material and the interface layer.
    void SetupForUI(const Item& source);

    /// The feedbacks library's grab and release feedbacks, with haptics.
    static void PlayGrabFeedback();
    static void PlayReleaseFeedback();

    /// Registers a module under its exact type; a second module of the same type throws std::invalid_argument and
    /// stays unregistered.
    void RegisterModule(ItemModule& module);
    /// Removes the module when it is the one registered under its type.
    void UnregisterModule(ItemModule& module);
    /// The module of exactly type T, or with includeChildren of T or a class derived from it; modules on child
    /// objects are never found. A live good looks in its registry first, a template looks through its components.
    template <class T>
    T* TryGetModule(bool includeChildren = false) const;
    /// TryGetModule, or else a new T added to the good's object.
    template <class T>
    T& GetRequiredModule(bool allowChildren = false);
    template <class T>
    void EnsureModuleExists() {
        GetRequiredModule<T>(false);
    }
    template <class T>
    bool IsModuleExists(bool includeChildren = false) const {
        return TryGetModule<T>(includeChildren) != nullptr;
    }
    /// Every component of type T or derived on the good's object, in component order.
    template <class T>
    std::vector<T*> GetAllModules() const {
        return Owner().GetComponents<T>();
    }

    void OnBeginDrag(PointerEvent& eventData) override;
    void OnDrag(PointerEvent& eventData) override;
    void OnEndDrag(PointerEvent& eventData) override;
    void OnPointerClick(PointerEvent& eventData) override;
    void OnPointerEnter(PointerEvent& eventData) override;
    void OnPointerExit(PointerEvent& eventData) override;
    void OnPointerUp(PointerEvent& eventData) override;
    void OnPointerDown(PointerEvent& eventData) override;

protected:
    void OnCreate() override;

private:
    ItemModule* RegisteredModule(std::type_index type) const;
    void EndDrag(PointerEvent& eventData);

    std::string _id; ///< the GUID's 36-character text
    std::string _name;
    Ref<Rigidbody> _rigidbody;
    Ref<MeshDrawer> _renderer;
    Guid _guid;
    std::unordered_map<std::type_index, Ref<ItemModule>> _modules;
    bool _isDragging = false;
    bool _isCollected = false;
    std::optional<bool> _isAvailable;
    std::optional<std::vector<Ref<Collider>>> _colliders;
    std::string _localizedKey;
    RotationMode _dragRotationMode = RotationMode::Original;
    bool _isLockedVisuals = false;
    bool _isRaisingDragBegan = false;
    std::optional<PointerEvent> _pendingDragEnd;
};

template <class T>
T* Item::TryGetModule(bool includeChildren) const {
    static_assert(std::is_base_of_v<ItemModule, T>, "goods only register item modules");
    if (!Owner().IsTemplate()) {
        if (ItemModule* registered = RegisteredModule(typeid(T)))
            return static_cast<T*>(registered);
        return includeChildren ? Owner().GetComponent<T>() : nullptr;
    }
    T* found = Owner().GetComponent<T>();
    if (!found || includeChildren || typeid(*found) == typeid(T))
        return found;
    return nullptr;
}

template <class T>
T& Item::GetRequiredModule(bool allowChildren) {
    if (T* found = TryGetModule<T>(allowChildren))
        return *found;
    return Owner().AddComponent<T>();
}
