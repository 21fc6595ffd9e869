#include "playtest/strategies/ScalesStrategy.h"

#include "Items/Item.h"
#include "Items/Modules/Data/WeightDataModule.h"

#include <vector>

std::optional<size_t> ScalesStrategy::NextGood(std::span<const float> weights, float weight, float target,
                                               float maxTarget) {
    std::optional<size_t> below;
    for (size_t i = 0; i < weights.size(); ++i) {
        const float next = weight + weights[i];
        if (next >= target && next <= maxTarget)
            return i;
        if (next < target && (!below || weights[i] > weights[*below]))
            below = i;
    }
    return below;
}

size_t ScalesStrategy::Play(std::span<const PlaytestGood> wanted, bool, Hands& hands) {
    const std::optional<PlaytestScales> scales = PlaytestView::Scales();
    if (!scales)
        return 0;
    if (scales->weight > scales->maxTarget) {
        const PlaytestGood* lightest = nullptr;
        float least = 0;
        for (const PlaytestGood& good : scales->onScale)
            if (const Item* item = good.item.Get()) {
                const float w = WeightDataModule::GetItemWeight(*item);
                if (!lightest || w < least) {
                    lightest = &good;
                    least = w;
                }
            }
        if (!lightest)
            return 0;
        hands.Drag(lightest->point, scales->asidePoint, DragFrames, DragHold);
        hands.Wait(SettleFrames);
        return 0;
    }
    std::vector<float> weights;
    for (const PlaytestGood& good : wanted)
        weights.push_back(good.item ? WeightDataModule::GetItemWeight(*good.item) : 0);
    const std::optional<size_t> next = NextGood(weights, scales->weight, scales->target, scales->maxTarget);
    if (!next)
        return 0;
    hands.Drag(wanted[*next].point, scales->dropPoint, DragFrames, DragHold);
    hands.Wait(SettleFrames);
    return *next + 1;
}
