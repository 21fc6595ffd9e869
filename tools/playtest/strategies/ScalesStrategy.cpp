#include "playtest/strategies/ScalesStrategy.h"

#include "Engine/Scene/Transform.h"
#include "Items/Item.h"
#include "Items/Modules/Data/WeightDataModule.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

/// World units a dragged good must move to count as having come along.
constexpr float StillDistance = 0.2f;

/// Weights come in tenths: sums are counted in whole tenths so that rounding never hides a fit.
int Tenths(float weight) {
    return int(std::lround(weight * 10));
}

} // namespace

std::optional<size_t> ScalesStrategy::NextGood(std::span<const float> weights, float weight, float target,
                                               float maxTarget) {
    const int low = Tenths(target) - Tenths(weight);
    const int high = Tenths(maxTarget) - Tenths(weight);
    if (high < 0)
        return std::nullopt;
    std::vector<size_t> order(weights.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return weights[a] > weights[b]; });
    // Which sums the goods after each place in the heaviest-first order can make, up to the window's top.
    std::vector<std::vector<bool>> reachable(order.size() + 1, std::vector<bool>(size_t(high) + 1, false));
    reachable[order.size()][0] = true;
    for (size_t i = order.size(); i-- > 0;) {
        const int w = Tenths(weights[order[i]]);
        for (int sum = 0; sum <= high; ++sum)
            reachable[i][size_t(sum)] =
                reachable[i + 1][size_t(sum)] || (w > 0 && sum >= w && reachable[i + 1][size_t(sum - w)]);
    }
    // The heaviest good that starts a choice reaching the window.
    for (size_t i = 0; i < order.size(); ++i) {
        const int w = Tenths(weights[order[i]]);
        if (w <= 0 || w > high)
            continue;
        for (int sum = std::max(low, w); sum <= high; ++sum)
            if (reachable[i + 1][size_t(sum - w)])
                return order[i];
    }
    return std::nullopt;
}

size_t ScalesStrategy::Play(std::span<const PlaytestGood> wanted, bool, Hands& hands) {
    const std::optional<PlaytestScales> scales = PlaytestView::Scales();
    if (!scales)
        return 0;
    if (const Item* last = _last.Get();
        last && !last->IsCollected() && Distance(last->GetTransform().Position(), _lastPosition) < StillDistance)
        _unreachable.insert(last->InstanceId());
    _last = nullptr;
    std::vector<const PlaytestGood*> reachable;
    for (const PlaytestGood& good : wanted)
        if (good.item && !_unreachable.contains(good.item->InstanceId()))
            reachable.push_back(&good);
    std::vector<float> weights;
    for (const PlaytestGood* good : reachable)
        weights.push_back(WeightDataModule::GetItemWeight(*good->item));
    std::optional<size_t> next;
    if (scales->weight <= scales->maxTarget) {
        next = NextGood(weights, scales->weight, scales->target, scales->maxTarget);
        // No choice of the goods in sight reaches the window yet: the heaviest that still fits goes on, so that
        // the scale fills while more goods come into sight.
        if (!next)
            for (size_t i = 0; i < weights.size(); ++i)
                if (scales->weight + weights[i] < scales->target && (!next || weights[i] > weights[*next]))
                    next = i;
    }
    if (next) {
        const PlaytestGood& good = *reachable[*next];
        _last = good.item;
        _lastPosition = good.item->GetTransform().Position();
        hands.Drag(good.point, scales->dropPoint, DragFrames, DragHold);
        hands.Wait(SettleFrames);
        return 0;
    }
    // Over weight, or out of reach with what is left: the heaviest good comes off when there is too much on the
    // scale, and otherwise too, to free the goods that can make the weight.
    const PlaytestGood* off = nullptr;
    float heaviest = 0;
    for (const PlaytestGood& good : scales->onScale)
        if (const Item* item = good.item.Get()) {
            const float w = WeightDataModule::GetItemWeight(*item);
            if (!off || w > heaviest) {
                off = &good;
                heaviest = w;
            }
        }
    if (!off)
        return 0;
    hands.Drag(off->point, scales->asidePoint, DragFrames, DragHold);
    hands.Wait(SettleFrames);
    return 0;
}
