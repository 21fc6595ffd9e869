/*
 * Turns an order part into boxes and counts their completions down. Init builds them by sort mode,
 * except that ManualBoxesInit makes none and leaves the work to a ManualInitBoxes call. Both set
 * _totalTargets once the boxes are listed; each box's completion event lowers it, and at zero
 * AllTargetsCompleted is raised.
 */
#include "Managers/TargetBoxesManager.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Item.h"
#include "Items/Tables/SeparatedGeneratorsTable.h"

#include <algorithm>
#include <stdexcept>

REGISTER_COMPONENT(TargetBoxesManager, Component);

void TargetBoxesManager::Describe(Fields<TargetBoxesManager>& fields) {
    fields.Add("_distanceBetweenBoxes", &TargetBoxesManager::_distanceBetweenBoxes);
}

namespace {
// Repeated goods are kept, one entry per piece, because InitMultipleBoxes needs the number of
// each. An order without a target list gives an empty vector.
std::vector<Ref<Item>> GoodsOf(const CustomersOrder& order) {
    std::vector<Ref<Item>> goods;
    if (order.TargetItems())
        for (const CatalogueGood& good : *order.TargetItems())
            goods.push_back(good.As<Item>());
    return goods;
}
} // namespace

void TargetBoxesManager::Init(const CustomersOrder& order, bool sameBoxes) {
    switch (order.Sorting()) {
    case CustomersOrder::SortMode::AllInOneBox:
        InitAllInOneBox(order, sameBoxes);
        break;
    case CustomersOrder::SortMode::ManualBoxesInit:
        break;
    default:
        InitMultipleBoxes(order, sameBoxes);
        break;
    }
    _totalTargets = BoxesCount();
}

TargetBox& TargetBoxesManager::CreateBox(const CustomersOrder& order) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    if (!library)
        throw std::logic_error("the item catalogue is not loaded");
    auto* box = dynamic_cast<TargetBox*>(&library->GetBoxFor(int(order.Setting()), &GetTransform()));
    if (!box)
        throw std::logic_error("the box of an order's kind is not a target box");
    return *box;
}

void TargetBoxesManager::InitMultipleBoxes(const CustomersOrder& order, bool sameBoxes) {
    if (!sameBoxes)
        ClearBoxes();
    const std::vector<Ref<Item>> goods = GoodsOf(order);
    const auto counts = SeparatedGeneratorsTable::SeparateItems(goods);
    for (size_t i = 0; i < counts.size(); ++i) {
        const auto& [good, count] = counts[i];
        TargetBox* box = nullptr;
        if (sameBoxes) {
            // Goods and boxes are matched by index, so a missing box would leave a good without a
            // target; the restart throws instead of making one.
            if (i >= _boxes.size() || !_boxes[i])
                throw std::logic_error("a restart has fewer boxes than the part has goods");
            box = _boxes[i].Get();
        } else {
            box = &CreateBox(order);
            box->GetTransform().SetLocalPosition({0, 0, -_distanceBetweenBoxes * float(i)});
            _boxes.push_back(box);
        }
        InitBox(*box, std::vector<Ref<Item>>(size_t(count), good), int(i));
    }
    SetBoxesRootPosition();
}

void TargetBoxesManager::InitAllInOneBox(const CustomersOrder& order, bool sameBoxes) {
    TargetBox* box = nullptr;
    // Unlike a restart in InitMultipleBoxes, a missing box is replaced by a new one here.
    if (sameBoxes && !_boxes.empty() && _boxes.front()) {
        box = _boxes.front().Get();
    } else {
        ClearBoxes();
        box = &CreateBox(order);
        box->GetTransform().SetLocalPosition(Vector3(0));
        _boxes.push_back(box);
    }
    InitBox(*box, GoodsOf(order), 0);
    // Undoes the offset that a row of several boxes may have left.
    GetTransform().SetLocalPosition(Vector3(0));
}

void TargetBoxesManager::ManualInitBoxes(const CustomersOrder& order, std::span<const Ref<TargetBox>> boxes) {
    // Copied first because the span may view _boxes itself, which is changed below.
    const std::vector<Ref<TargetBox>> adopted(boxes.begin(), boxes.end());
    // The table's own boxes may already be listed from the previous try; they are adopted again, not destroyed.
    std::erase_if(_boxes,
                  [&](const Ref<TargetBox>& listed) { return std::ranges::find(adopted, listed) != adopted.end(); });
    ClearBoxes();
    for (const Ref<TargetBox>& box : adopted) {
        if (!box)
            continue;
        _boxes.push_back(box);
        box->InitWith(order);
        BindBoxEvents(*box);
    }
    _totalTargets = BoxesCount();
}

void TargetBoxesManager::ClearBoxes() {
    for (const Ref<TargetBox>& box : _boxes)
        if (TargetBox* live = box.Get())
            Destroy(live->Owner());
    _boxes.clear();
}

void TargetBoxesManager::UnlinkBox(TargetBox& box) {
    std::erase_if(_boxes, [&](const Ref<TargetBox>& listed) { return listed.Get() == &box; });
}

void TargetBoxesManager::BindBoxEvents(TargetBox& box) {
    // A reused box is bound already; removing first keeps one handler per event, as a second would
    // count one completion twice.
    box.TargetCompleted.Remove(this, &TargetBoxesManager::OnTargetCompleted);
    box.TargetCompleted.Add(this, &TargetBoxesManager::OnTargetCompleted);
    box.TargetFailed.Remove(this, &TargetBoxesManager::OnTargetFailed);
    box.TargetFailed.Add(this, &TargetBoxesManager::OnTargetFailed);
}

void TargetBoxesManager::InitBox(TargetBox& box, std::vector<Ref<Item>> items, int boxNum) {
    box.InitWith(std::move(items));
    box.InstantOpen();
    // The first box waits 0.2 seconds, the third 2 * 0.1 + 0.2 = 0.4.
    box.PrepareForAnimateIn(float(boxNum) * BoxesAppearStep + BoxesAppearDelay);
    BindBoxEvents(box);
}

void TargetBoxesManager::SetBoxesRootPosition() {
    // Half the row's length: three boxes at a distance of 1 stand at local z 0, -1 and -2, and a
    // root at 1 centres them at 1, 0 and -1.
    GetTransform().SetLocalPosition({0, 0, _distanceBetweenBoxes * float(BoxesCount() - 1) * 0.5f});
}

void TargetBoxesManager::OnTargetCompleted() {
    // Counted down before the event, so a listener of PartialTargetCompleted that reads
    // TotalTargets sees what is left. The last box raises both events, the partial one first.
    --_totalTargets;
    PartialTargetCompleted.Raise();
    if (_totalTargets <= 0)
        AllTargetsCompleted.Raise();
}

void TargetBoxesManager::OnTargetFailed() {
    SomeTargetFailed.Raise();
}
