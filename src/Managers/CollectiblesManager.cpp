/*
 * Builds a row of inventory slots at start, one for each collectible found in the world.
 * PrepareTargets sorts the collectibles by name, creates a slot under the inventory for each, and
 * places in it a blackened clone of the good. Each collectible is then bound to its slot and
 * silhouette. Three lists run in parallel: the same index means the same good in all of them.
 */
#include "Managers/CollectiblesManager.h"

#include "Engine/Math/Color.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Items/Item.h"
#include "Items/Modules/CollectibleModule.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

REGISTER_COMPONENT(CollectiblesManager, Component);

namespace {
// Letters first without regard to case, as a reader would sort the names; case only breaks ties.
bool NameBefore(const std::string& a, const std::string& b) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const bool before = std::ranges::lexicographical_compare(a, b, {}, lower, lower);
    const bool after = std::ranges::lexicographical_compare(b, a, {}, lower, lower);
    // When neither name comes first without case, the plain comparison decides: "Apple" goes
    // before "apple", and both before "Banana".
    return before || (!after && a < b);
}
} // namespace

void CollectiblesManager::Describe(Fields<CollectiblesManager>& fields) {
    fields.Add("_inventory", &CollectiblesManager::_inventory);
    fields.Add("_margin", &CollectiblesManager::_margin);
}

void CollectiblesManager::OnStart() {
    PrepareTargets();
}

Vector3 CollectiblesManager::GetLocalPositionForSlot(int i) const {
    const float count = float(_targetCollectibles.size());
    // Three slots with a margin of 1 stand at -1, 0 and 1. The count comes from
    // _targetCollectibles, so that list must be filled first.
    return {_margin * float(i) - _margin * (count - 1) * 0.5f, 0, 0};
}

void CollectiblesManager::PrepareTargets() {
    // The search is finished before any silhouette is cloned, so the clones made below cannot be
    // taken for goods to find.
    std::vector<CollectibleModule*> found = World::Current().FindAll<CollectibleModule>();
    std::ranges::stable_sort(found, [](const CollectibleModule* a, const CollectibleModule* b) {
        return NameBefore(a->Owner().Name(), b->Owner().Name());
    });
    _targetCollectibles.assign(found.begin(), found.end());
    _collectedItems.assign(found.size(), nullptr);
    _targetSlots.assign(found.size(), nullptr);
    for (size_t i = 0; i < found.size(); ++i) {
        CollectibleModule& collectible = *found[i];
        SceneObject& slotObject = SceneObject::Create(fmt::format("Slot-{0}", i), _inventory.Get());
        slotObject.SetLayer(InventoryLayer);
        Transform& slot = slotObject.GetTransform();
        slot.SetLocalPosition(GetLocalPositionForSlot(int(i)) + collectible.AnchorShift());
        slot.SetLocalRotation(Euler(collectible.InventoryRotation()));
        slot.SetLocalScale(Vector3(collectible.InventoryScale()));
        _targetSlots[i] = &slot;
        // A collectible without a visible shape still gets its slot. A null is stored for its
        // silhouette, which keeps the indices of the lists in step, and the binding receives the
        // same null.
        Item* silhouette = collectible.HasVisibleShape() ? MakeSilhouette(collectible, slot) : nullptr;
        _collectedItems[i] = silhouette;
        collectible.BindTarget(slot, silhouette);
    }
}

Item* CollectiblesManager::MakeSilhouette(CollectibleModule& collectible, Transform& slot) {
    ClonePlacement placement;
    placement.parent = &slot;
    SceneObject& copy = Clone(collectible.Owner(), placement);
    copy.SetLayer(InventoryLayer);
    Item* item = copy.GetComponent<Item>();
    if (!item)
        return nullptr;
    // A kinematic body is not moved by forces or gravity, so the silhouette stays in its slot.
    item->SetIsKinematic(true);
    Transform& pose = copy.GetTransform();
    // The slot already carries the anchor shift, rotation and scale, so the clone's own pose is
    // reset; keeping it would apply the good's scene pose on top.
    pose.SetLocalPosition(Vector3(0));
    pose.SetLocalRotation(Quat::Identity);
    pose.SetLocalScale(Vector3(1));
    item->SetIsLockedVisuals(true);
    if (MeshDrawer* renderer = item->MeshRenderer())
        for (size_t m = 0; m < renderer->SharedMaterials().size(); ++m)
            if (Material* material = renderer->GetMaterial(m)) {
                material->EnableKeyword(ColorLerpKeyword);
                material->SetColor(ColorToLerp, Color::Black);
                material->SetFloat(LerpValue, 1);
            }
    return item;
}
