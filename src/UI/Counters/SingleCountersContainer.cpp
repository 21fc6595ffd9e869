/*
 * Makes a counter for every wanted piece, with its number hidden, and ticks them off one by one as
 * the box reports collected goods. Counters of all boxes share one list, so a good is matched
 * against all of them.
 */
#include "UI/Counters/SingleCountersContainer.h"

#include "Items/Boxes/TargetBox.h"
#include "UI/Counters/Targets/SingleTargetContainer.h"

REGISTER_COMPONENT(SingleCountersContainer, CountersContainerWithBackground);

void SingleCountersContainer::Init(TargetBox& box, int) {
    int j = 0;
    for (const Ref<Item>& sample : box.TargetItems()) {
        Item* good = sample.Get();
        if (!good)
            continue;
        TargetCounterBase& counter = CreateCounter(box, *good, 1, j++);
        if (auto* quantity = dynamic_cast<QuantityTargetCounter*>(&counter))
            quantity->SetIsQuantityVisible(false);
        Append(counter);
    }
    box.ItemCollected.Add(this, &SingleCountersContainer::OnItemCollected);
}

void SingleCountersContainer::OnItemCollected(Item& item) {
    for (const Ref<TargetCounterBase>& counter : CountersContainers()) {
        TargetCounterBase* live = counter.Get();
        // Completed counters are passed over: of two counters for equal goods, the second gets its
        // hit once the first is complete.
        if (!live || live->IsComplete() || !item.Equals(live->GetItem()))
            continue;
        if (auto* single = dynamic_cast<SingleTargetContainer*>(live)) {
            single->TakeHit(item);
            // Stopping here lets one collected piece fill one counter only.
            return;
        }
    }
}
