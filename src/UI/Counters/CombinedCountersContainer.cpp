/*
 * Merges equal goods of one box into groups and makes one counter for each group, carrying its
 * size. Grouping is done separately for each box, so a good wanted by two boxes gets two counters.
 */
#include "UI/Counters/CombinedCountersContainer.h"

#include "Items/Boxes/TargetBox.h"
#include "UI/Counters/Targets/QuantityTargetCounter.h"

#include <algorithm>
#include <utility>
#include <vector>

REGISTER_COMPONENT(CombinedCountersContainer, CountersContainerWithBackground);

void CombinedCountersContainer::Describe(Fields<CombinedCountersContainer>& fields) {
    fields.Add("_showCountersQuantity", &CombinedCountersContainer::_showCountersQuantity);
}

void CombinedCountersContainer::Init(TargetBox& box, int) {
    // A vector keeps the goods in the order first met: samples A, B, A give (A, 2) and (B, 1),
    // with orders 0 and 1. Goods are matched by Equals, not by address.
    std::vector<std::pair<Item*, int>> groups;
    for (const Ref<Item>& sample : box.TargetItems()) {
        Item* good = sample.Get();
        if (!good)
            continue;
        auto group = std::ranges::find_if(groups, [good](const auto& entry) { return entry.first->Equals(good); });
        if (group == groups.end())
            groups.emplace_back(good, 1);
        else
            ++group->second;
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        auto [good, count] = groups[i];
        TargetCounterBase& counter = CreateCounter(box, *good, count, int(i));
        if (!_showCountersQuantity && count == 1)
            if (auto* quantity = dynamic_cast<QuantityTargetCounter*>(&counter))
                quantity->SetIsQuantityVisible(false);
        Append(counter);
    }
}
