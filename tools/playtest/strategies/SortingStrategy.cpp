#include "playtest/strategies/SortingStrategy.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshData.h"
#include "Engine/Scene/Transform.h"
#include "Input/Processors/MagnetDragProcessor.h"
#include "Input/QyInputManager.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Item.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

/// Where the finger goes so that the bunch hangs over world point at: the magnet rides on the drag plane, a little
/// beyond the finger along x.
std::optional<Vector2> FingerOver(Vector3 at) {
    const QyInputManager* input = QyInputManager::Instance();
    const Camera* camera = PlaytestView::PlayCamera();
    if (!input || !camera)
        return std::nullopt;
    return PlaytestView::PointOf(Vector3(at.x - MagnetDragProcessor::GrabberShiftX, input->DragPlaneShift(), at.z),
                                 *camera);
}

/// The layers that take a finger: goods, tables and boxes.
constexpr uint32_t TouchedLayers = 1u << 0;

/// Whether a finger at world point at would land on item, and not on a crate's wall in front of it.
bool Touches(const Item& item, Vector3 at, const Camera& camera) {
    const Vector3 eye = camera.GetTransform().Position();
    const std::optional<RayHit> hit =
        Physics::Raycast(eye, glm::normalize(at - eye), glm::distance(eye, at) + 1, TouchedLayers);
    return hit && hit->collider && hit->collider->Owner().GetComponentInParent<Item>() == &item;
}

/// The box round what a finger can take of a good: its colliders, which stay the same however the good is drawn, so
/// that a lighter or finer model of it plays the same visit.
std::optional<MeshBounds> TouchableBounds(Item& item) {
    std::optional<MeshBounds> bounds;
    for (const Ref<Collider>& collider : item.GetColliders())
        if (collider && collider->Enabled()) {
            const auto [low, high] = collider->WorldBounds();
            bounds =
                bounds ? MeshBounds{glm::min(bounds->min, low), glm::max(bounds->max, high)} : MeshBounds{low, high};
        }
    return bounds;
}

/// Where a person puts a finger on a good: the middle of it, or its top when a crate's rim hides the rest; none when
/// nothing of it can be touched.
std::optional<Vector2> FingerOn(const PlaytestGood& good) {
    const Camera* camera = PlaytestView::PlayCamera();
    const std::optional<MeshBounds> bounds = TouchableBounds(*good.item);
    if (!camera || !bounds || bounds->IsEmpty())
        return good.point;
    const Vector3 centre = bounds->Center();
    const Vector3 top(centre.x, bounds->max.y - 0.02f, centre.z);
    for (const Vector3& at : {centre, glm::mix(centre, top, 0.6f), top})
        if (Touches(*good.item, at, *camera))
            return PlaytestView::PointOf(at, *camera);
    return std::nullopt;
}

} // namespace

size_t SortingStrategy::Play(std::span<const PlaytestGood> wanted, bool, Hands& hands) {
    // The lowest good that shows, so a good hidden behind a crate is swept up with its kind rather than poked at.
    const PlaytestGood* chosen = nullptr;
    std::optional<Vector2> finger;
    for (const PlaytestGood& good : wanted)
        if (good.item && good.box && (finger = FingerOn(good))) {
            chosen = &good;
            break;
        }
    if (!chosen)
        return 0;
    const PlaytestGood& first = *chosen;
    std::vector<const PlaytestGood*> kin;
    for (const PlaytestGood& good : wanted)
        if (&good != &first && good.item && good.box == first.box &&
            glm::distance(good.point, first.point) < SweepRadius)
            kin.push_back(&good);

    std::vector<Vector2> path = {*finger};
    Vector2 from = first.point;
    for (size_t swept = 0; swept < SweepGoods && !kin.empty(); ++swept) {
        auto nearest = std::min_element(kin.begin(), kin.end(), [&](const PlaytestGood* a, const PlaytestGood* b) {
            return glm::distance(a->point, from) < glm::distance(b->point, from);
        });
        if (std::optional<Vector2> over = FingerOver((*nearest)->item->GetTransform().Position())) {
            path.push_back(*over);
            from = (*nearest)->point;
        }
        kin.erase(nearest);
    }
    std::optional<Vector2> drop = FingerOver(first.box->GetTransform().Position());
    path.push_back(drop.value_or(first.boxPoint));
    hands.DragThrough(path, LegFrames, RestFrames, HoldFrames);
    hands.Wait(SettleFrames);
    return 1;
}
