#include "playtest/strategies/SortingStrategy.h"

#include "Engine/Rendering/MeshDrawer.h"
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

/// Where a person puts a finger on a good: the middle of what shows of it, not its foot, which a crate's rim it
/// rests on may hide.
Vector2 FingerOn(const PlaytestGood& good) {
    const Camera* camera = PlaytestView::PlayCamera();
    const MeshDrawer* drawer = good.item->MeshRenderer();
    if (!camera || !drawer)
        return good.point;
    const MeshBounds bounds = drawer->WorldBounds();
    if (bounds.IsEmpty())
        return good.point;
    return PlaytestView::PointOf(bounds.Center(), *camera).value_or(good.point);
}

} // namespace

size_t SortingStrategy::Play(std::span<const PlaytestGood> wanted, bool, Hands& hands) {
    if (wanted.empty() || !wanted.front().item || !wanted.front().box)
        return 0;
    const PlaytestGood& first = wanted.front();
    std::vector<const PlaytestGood*> kin;
    for (const PlaytestGood& good : wanted.subspan(1))
        if (good.item && good.box == first.box && glm::distance(good.point, first.point) < SweepRadius)
            kin.push_back(&good);

    std::vector<Vector2> path = {FingerOn(first)};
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
