/*
 * Gives a good its identity, physics switches, availability and module registry, and turns pointer
 * callbacks into events for modules and other listeners. Identity is a GUID kept both as text and
 * in parsed form; creation parses the text and looks up a body when none is assigned. Availability
 * and colliders are read on first use and then cached. A drag's end that arrives while its begin
 * is still being announced is held back until that announcement is over.
 */
#include "Items/Item.h"

#include "Engine/Core/RunState.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Items/Modules/ItemsGroup.h"
#include "Items/Services/IItemsGameData.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <stdexcept>
#include <utility>

REGISTER_COMPONENT(Item, ZorvTools::DraggableMobile);
REGISTER_ENUM(Item::RotationMode, {"None", 0}, {"Original", 1}, {"Face", 2}, {"RandomDeviation", 3}, {"NoRotation", 4});

namespace {

/// The interface's layer, on which copies of goods are drawn among the widgets.
constexpr int InterfaceLayer = 5;

} // namespace

void Item::Describe(Fields<Item>& fields) {
    fields.Add("_id", &Item::_id);
    fields.Add("_name", &Item::_name);
    fields.Add("_rigidbody", &Item::_rigidbody);
    fields.Add("_renderer", &Item::_renderer);
    fields.Hidden("TargetMovement", &Item::TargetMovement);
}

bool Item::IdComparer::operator()(Ref<const Item> a, Ref<const Item> b) const {
    const Item* left = a.Get();
    const Item* right = b.Get();
    // Two empty references also count as equal here.
    if (left == right)
        return true;
    if (!left || !right)
        return false;
    return left->Id() == right->Id();
}

size_t Item::IdComparer::operator()(Ref<const Item> item) const {
    const Item* self = item.Get();
    return self ? self->GetHashCode() : 0;
}

bool Item::RefComparer::operator()(Ref<const Item> a, Ref<const Item> b) const {
    return a.Get() == b.Get();
}

size_t Item::RefComparer::operator()(Ref<const Item> item) const {
    const Item* self = item.Get();
    // Copies of one kind of good share this hash, so a hashed container puts them in one bucket
    // and tells them apart by the object comparison above.
    return self ? self->GetHashCode() : 0;
}

Event<Item&, PointerEvent&>& Item::HoverEntered() {
    static RunStatic<Event<Item&, PointerEvent&>> event;
    return *event;
}

Event<Item&, PointerEvent&>& Item::HoverExited() {
    static RunStatic<Event<Item&, PointerEvent&>> event;
    return *event;
}

void Item::OnCreate() {
    // The body has to be found before the mass is set, because SetDefaultMass does nothing without
    // one.
    if (!_rigidbody)
        _rigidbody = GetComponent<Rigidbody>();
    _guid = Guid::Parse(_id);
    SetDefaultMass();
}

Guid Item::Id() const {
    return _guid.IsEmpty() ? Guid::Parse(_id) : _guid;
}

void Item::CreateNewId() {
    SetNewGuid(Guid::New(Random::Shared()));
}

void Item::SetNewGuid(const Guid& guid) {
    // Both forms change together: Id reads the parsed one, while Describe lists the text and
    // DeserealizeId parses it again.
    _guid = guid;
    _id = guid.ToString();
}

void Item::DeserealizeId() {
    _guid = Guid::Parse(_id);
}

bool Item::Equals(const Object* other) const {
    return Equals(dynamic_cast<const Item*>(other));
}

size_t Item::GetHashCode() const {
    return std::hash<Guid>()(Id());
}

const std::string& Item::LocalizedNameKey() {
    if (_localizedKey.empty() && !_name.empty())
        _localizedKey = LocalizationKeyOf("item_", _name);
    return _localizedKey;
}

std::string Item::LocalizedName() {
    return LocalizationHelper::GetLocalizedString(LocalizedNameKey());
}

std::string Item::LocalizationKeyOf(std::string_view prefix, std::string_view name) {
    std::string key(prefix);
    key.reserve(prefix.size() + name.size());
    // With the prefix "item_", the name "Red Cup 2" gives "item_red_cup_2". Bytes other than the
    // space and A to Z pass unchanged, so UTF-8 letters survive.
    for (char c : name)
        key += c == ' ' ? '_' : (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return key;
}

bool Item::IsKinematic() const {
    return _rigidbody->IsKinematic();
}

void Item::SetIsKinematic(bool kinematic) {
    _rigidbody->SetCollisionMode(kinematic ? CollisionMode::Speculative : CollisionMode::Discrete);
    _rigidbody->SetKinematic(kinematic);
}

void Item::SetMass(float mass) {
    _rigidbody->SetMass(mass);
}

void Item::SetDefaultMass() {
    // Creation calls this even for a good that has no body, so a missing one is skipped.
    if (Rigidbody* body = _rigidbody.Get())
        body->SetMass(DefaultMass);
}

const std::vector<Ref<Collider>>& Item::GetColliders() {
    // The optional tells "not gathered yet" from "gathered, but none found", so a good without
    // colliders is searched only once. Colliders added after that do not join the list.
    if (!_colliders) {
        _colliders.emplace();
        for (Collider* collider : Owner().GetComponents<Collider>())
            _colliders->emplace_back(collider);
    }
    return *_colliders;
}

void Item::SetCollisionsActive(bool active) {
    for (const Ref<Collider>& collider : GetColliders())
        if (Collider* live = collider.Get())
            live->SetEnabled(active);
    _rigidbody->SetDetectCollisions(active);
}

void Item::SetPhysicMaterial(const PhysicsMaterial& material) {
    for (const Ref<Collider>& collider : GetColliders())
        if (Collider* live = collider.Get())
            live->SetMaterial(material);
}

Ref<Material> Item::GetMaterial() const {
    return _renderer->SharedMaterial();
}

void Item::SetMaterial(Ref<Material> material) {
    _renderer->SetSharedMaterial(material);
}

int Item::Layer() const {
    return Owner().Layer();
}

void Item::SetLayer(int layer) {
    Quib::Extensions::SetLayerRecursively(&Owner(), layer);
}

void Item::SetIsCollected(bool collected) {
    if (_isCollected == collected)
        return;
    // The flag changes before the event, so listeners of Collected already read IsCollected as
    // true.
    _isCollected = collected;
    if (collected)
        Collected.Raise(*this);
}

bool Item::IsAvailable() {
    // A value written earlier through SetIsAvailable counts as known, and the game data is then
    // not asked.
    if (!_isAvailable)
        _isAvailable = IItemsGameData::Required().GetItemAvailability(Id()) == ItemAvailability::Available;
    return *_isAvailable;
}

bool Item::SetAvailable(bool available, bool keepState) {
    // This exit also ends the recursion through groups. If goods A and B list each other, A marks
    // itself and calls B, B marks itself and calls A, and A returns here.
    if (IsAvailable() == available)
        return false;
    const Guid id = Id();
    if (keepState) {
        IItemsGameData& data = IItemsGameData::Required();
        data.SetItemAvailability(id, available ? ItemAvailability::Available : ItemAvailability::Locked);
        if (available)
            data.AddRecentlyPurchasedItem(id);
    }
    // The new value must be kept before the members are visited; otherwise a member whose own
    // group lists this good would call back and find it unchanged, without end.
    _isAvailable = available;
    if (ItemsGroup* group = TryGetModule<ItemsGroup>(true))
        for (const Ref<Item>& member : group->Items())
            if (Item* live = member.Get(); live && live->Id() != id)
                live->SetAvailable(available, keepState);
    return true;
}

Item& Item::CloneForUI(Transform& root) {
    ClonePlacement placement;
    placement.parent = &root;
    Item& copy = World::Current().Clone(*this, placement);
    copy.SetCollisionsActive(false);
    copy.SetIsKinematic(true);
    return copy;
}

void Item::SetupForUI(const Item& source) {
    Transform& own = GetTransform();
    const Transform& from = source.GetTransform();
    own.SetLocalRotation(from.LocalRotation());
    own.SetLocalPosition(from.LocalPosition());
    own.SetLocalScale(from.LocalScale());
    // Without game data the material stays as it is, while the pose and the layer are still set.
    if (IItemsGameData* data = IItemsGameData::Current())
        data->SetUIMaterialTo(*this);
    SetLayer(InterfaceLayer);
}

void Item::PlayGrabFeedback() {
    if (IItemsGameData* data = IItemsGameData::Current())
        data->PlayItemGrab();
}

void Item::PlayReleaseFeedback() {
    if (IItemsGameData* data = IItemsGameData::Current())
        data->PlayItemRelease();
}

ItemModule* Item::RegisteredModule(std::type_index type) const {
    auto found = _modules.find(type);
    // An entry whose module is gone gives null, just like a type that has no entry.
    return found == _modules.end() ? nullptr : found->second.Get();
}

void Item::RegisterModule(ItemModule& module) {
    // On a reference, typeid gives the dynamic type, so a DragWithinRoomModule is filed under its
    // own type and not under SimpleDragModule.
    const std::type_index type = typeid(module);
    // An existing entry is left untouched by try_emplace. If its module is still alive, the new
    // one is a duplicate; if it is gone, the entry is reused below.
    auto [entry, added] = _modules.try_emplace(type, &module);
    if (added)
        return;
    if (entry->second)
        throw std::invalid_argument("the good " + Owner().Path() + " already has a module of type " +
                                    module.Type().name);
    entry->second = &module;
}

void Item::UnregisterModule(ItemModule& module) {
    auto found = _modules.find(typeid(module));
    // The comparison by object keeps a module that was refused as a duplicate from removing the
    // entry of the registered one.
    if (found != _modules.end() && found->second.Get() == &module)
        _modules.erase(found);
}

void Item::OnBeginDrag(PointerEvent& eventData) {
    DraggableMobile::OnBeginDrag(eventData);
    // Set before the event, so that listeners of DragBegan already see the good as dragging.
    _isDragging = true;
    _isRaisingDragBegan = true;
    DragBegan.Raise(*this, eventData);
    _isRaisingDragBegan = false;
    // By now the raising flag is down and the begin has been heard. The exchange empties the held
    // end before it is handled, so it runs once and cannot leak into the next drag.
    if (std::optional<PointerEvent> end = std::exchange(_pendingDragEnd, std::nullopt))
        EndDrag(*end);
}

void Item::OnDrag(PointerEvent& eventData) {
    DraggableMobile::OnDrag(eventData);
    Dragged.Raise(*this, eventData);
}

void Item::OnEndDrag(PointerEvent& eventData) {
    // A handler of the begin (a tap module that takes the drag as a tap) may end the drag at once; every handler
    // still hears the begin before anyone hears the end.
    if (_isRaisingDragBegan) {
        // The event is stored as a copy because it is used after this call has returned. A second
        // end during the same begin replaces the first.
        _pendingDragEnd = eventData;
        return;
    }
    EndDrag(eventData);
}

void Item::EndDrag(PointerEvent& eventData) {
    DraggableMobile::OnEndDrag(eventData);
    // Cleared before the event, so listeners of DragEnded see the good as no longer dragging.
    _isDragging = false;
    DragEnded.Raise(*this, eventData);
}

void Item::OnPointerClick(PointerEvent& eventData) {
    Tapped.Raise(*this, eventData);
}

void Item::OnPointerDown(PointerEvent& eventData) {
    GestureStarted.Raise(*this, eventData);
}

void Item::OnPointerUp(PointerEvent& eventData) {
    GestureEnded.Raise(*this, eventData);
}

void Item::OnPointerEnter(PointerEvent& eventData) {
    // Hover goes to events shared by all goods, whereas taps, gestures and drags are raised on the
    // good itself.
    HoverEntered().Raise(*this, eventData);
}

void Item::OnPointerExit(PointerEvent& eventData) {
    HoverExited().Raise(*this, eventData);
}
