/*
 * Keeps the collected and wanted counts of one good and writes their difference. Set-up from a box
 * follows it, passes its first good through the overridable item set-up, then counts what the box
 * already holds. After that each collection raises the count by one, and reaching the total runs
 * CompleteTarget.
 */
#include "UI/Counters/Targets/QuantityTargetCounter.h"

#include "Engine/Scene/SceneObject.h"
#include "Items/Boxes/TargetBox.h"
#include "UI/Counters/Targets/ContainerCounterBackgroundBase.h"

#include <algorithm>
#include <string>

REGISTER_COMPONENT(QuantityTargetCounter, TargetCounterBase);

void QuantityTargetCounter::Describe(Fields<QuantityTargetCounter>& fields) {
    fields.Add("_text", &QuantityTargetCounter::_text);
    fields.Add("_textGroup", &QuantityTargetCounter::_textGroup);
}

bool QuantityTargetCounter::IsQuantityVisible() const {
    return _textGroup && _textGroup->Owner().ActiveSelf();
}

void QuantityTargetCounter::SetIsQuantityVisible(bool visible) {
    if (UiGroup* group = _textGroup.Get())
        group->Owner().SetActive(visible);
}

void QuantityTargetCounter::SetValues(int current, int total) {
    _current = current;
    _total = total;
    RefreshNumber();
}

void QuantityTargetCounter::RefreshNumber() {
    // With a total of 3 the text reads 3, 2, 1 as goods arrive; at 3 of 3 the difference is 0 and
    // the 1 stays while the counter goes away.
    const int remaining = _total - _current;
    if (remaining > 0)
        if (::Text* text = _text.Get())
            text->SetText(std::to_string(remaining));
}

void QuantityTargetCounter::InitWith(::Item& item, int count, int order) {
    if (auto* background = Owner().GetComponent<ContainerCounterBackgroundBase>())
        background->InitWith(order);
    // Looked up anew at each set-up; backdrop and content are both optional.
    _containerContent = Owner().GetComponent<ContainerCounterContentBase>();
    if (ContainerCounterContentBase* content = _containerContent.Get())
        content->InitWith(item);
    SetValues(0, count);
    SetItem(&item);
}

void QuantityTargetCounter::InitWith(TargetBox& box, int order) {
    TargetCounterBase::InitWith(box, order);
    ::Item* first = GetItem();
    if (!first)
        return;
    // This call is virtual: a derived counter may put a copy in place of the good, which is why
    // GetItem is read again below.
    InitWith(*first, box.ItemsTarget(), order);
    const ::Item* shown = GetItem();
    const auto& collected = box.CollectedItems();
    // Replaces the 0 set by the item set-up with the equal goods already in the box, skipping
    // empty references. SetValues only stores and writes; it does not run CompleteTarget.
    SetValues(
        int(std::ranges::count_if(collected, [shown](const Ref<::Item>& good) { return good && good->Equals(shown); })),
        _total);
}

void QuantityTargetCounter::OnItemCollected(::Item&) {
    ++_current;
    RefreshNumber();
    // Equality makes completion run on the hit that reaches the total: with a total of 2 the
    // second hit completes, a third does not repeat it.
    if (_current == _total)
        CompleteTarget();
}

void QuantityTargetCounter::CompleteTarget() {
    Hide(0);
}
