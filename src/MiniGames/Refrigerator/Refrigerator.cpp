/*
 * Keeps a record of which good stands on which place and updates it with each drop. InitWith has
 * to come before GenerateItems, because it subscribes to the event through which each new good
 * gets its drag module and drop handler. A drop looks up the good's own place and the nearest one,
 * exchanges their contents, and then asks the target checker whether the shelves are done; if not,
 * a hint may follow. The placements in _anchors are the shared state: drops write them, and the
 * hint search reads them.
 */
#include "MiniGames/Refrigerator/Refrigerator.h"

#include "Data/Settings/GameSettings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/System/Log.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Input/QyInputManager.h"
#include "Items/InputModules/SimpleDragModule.h"
#include "MiniGames/Refrigerator/RefrigeratorItemsGenerator.h"
#include "MiniGames/Refrigerator/RefrigeratorTargetChecker.h"
#include "UI/Tutorials/MultipleDragTutorialTableModule.h"

#include <limits>

REGISTER_COMPONENT(Refrigerator, TableWithTutorial);

void Refrigerator::ItemPlacement::Describe(Fields<ItemPlacement>& fields) {
    fields.Add("_root", &ItemPlacement::_root);
    fields.Hidden("Item", &ItemPlacement::Item);
}

// The place the good came from is not cleared, so the caller must refill or empty it, or two
// places would claim one good. The good also stays where it is in the world until a tween brings
// it to the root.
void Refrigerator::ItemPlacement::SetItem(::Item& item) {
    item.GetTransform().SetParent(_root.Get(), true);
    Item = &item;
}

void Refrigerator::Shelf::Describe(Fields<Shelf>& fields) {
    fields.Add("_placements", &Shelf::_placements);
}

std::pair<Guid, Ref<::Item>> Refrigerator::Shelf::GetWrongItem() const {
    struct Kind {
        Guid id;
        int count = 0;
        Ref<::Item> first;
    };
    // Kinds are kept in the order they are first met, which the tie rule and the choice of the
    // wrong good both rely on. Empty places are not counted.
    std::vector<Kind> kinds;
    for (const ItemPlacement& place : _placements) {
        ::Item* item = place.Item.Get();
        if (!item)
            continue;
        const Guid id = item->Id();
        auto found = std::ranges::find(kinds, id, &Kind::id);
        if (found == kinds.end())
            kinds.push_back({id, 1, item});
        else
            ++found->count;
    }
    if (kinds.empty())
        return {Guid::Empty, nullptr};
    if (kinds.size() == 1)
        return {kinds.front().id, nullptr};
    size_t main = 0;
    // The strict comparison keeps the earlier kind on a tie. Goods A, B, B, C give counts 1, 2, 1,
    // so B at index 1 becomes the main kind; A, B stays with A.
    for (size_t i = 1; i < kinds.size(); ++i)
        if (kinds[i].count > kinds[main].count)
            main = i;
    // The first kind that is not the main one: index 0 unless the main kind is there itself. For
    // A, B, B, C this returns B's id with the good A.
    const size_t wrong = main == 0 ? 1 : 0;
    return {kinds[main].id, kinds[wrong].first};
}

bool Refrigerator::Shelf::ContainsItem(const ::Item& item) const {
    return std::ranges::any_of(_placements, [&](const ItemPlacement& place) { return place.Item.Get() == &item; });
}

void Refrigerator::Describe(Fields<Refrigerator>& fields) {
    fields.Add("_generator", &Refrigerator::_generator);
    fields.Add("_door", &Refrigerator::_door);
    fields.Add("_doorLeft", &Refrigerator::_doorLeft);
    fields.Add("_anchors", &Refrigerator::_anchors);
}

Refrigerator::Refrigerator() = default;
Refrigerator::~Refrigerator() = default;

std::vector<Ref<::Item>> Refrigerator::Items() const {
    if (!_generator)
        return {};
    const auto items = _generator->Items();
    return {items.begin(), items.end()};
}

bool Refrigerator::IsItemsGenerated() const {
    return _generator && _generator->IsItemsGenerated();
}

int Refrigerator::GenerationLayer() const {
    return _generator->GenerationLayer();
}

void Refrigerator::SetGenerationLayer(int layer) {
    _generator->SetGenerationLayer(layer);
}

void Refrigerator::InitWith(std::span<const Ref<::Item>> targetItems, int) {
    // The filler count passed by the caller is ignored and zero is used, so only the target goods
    // are asked for.
    _generator->InitWith(targetItems, 0);
    // Removing first keeps a repeated InitWith from subscribing twice, which would handle each new
    // good twice.
    _generator->ItemGenerated.Remove(this, &Refrigerator::OnItemGenerated);
    _generator->ItemGenerated.Add(this, &Refrigerator::OnItemGenerated);
    // The checker is expected as the first custom box. Without it the method stops here, leaving
    // the checker and the drop correction as they were.
    const auto boxes = CustomTargetBoxes();
    auto* checker = boxes.empty() ? nullptr : dynamic_cast<RefrigeratorTargetChecker*>(boxes.front().Get());
    if (!checker) {
        Log::Error("Refrigerator: Set up RefrigeratorTargetChecker as a CustomBox!");
        return;
    }
    _targetChecker = checker;
    checker->Init(*this);
    const QyInputManager* input = QyInputManager::Instance();
    const float anchor = input ? input->GrabAnchor() : 0;
    // The minus sign turns a positive product into a downward correction: an anchor of 2 and a
    // setting of 0.5 give -1, so a drop at height 5 is looked up at height 4.
    _compensateGrabAnchor = -(anchor * GameSettings::RequireInstance().RefrigeratorCompensateDropY());
}

void Refrigerator::GenerateItems(Callback<> callback) {
    _generator->GenerateItems(*this, std::move(callback));
}

std::vector<Ref<ItemsGenerator>> Refrigerator::GetItemsGenerators() const {
    return {_generator.As<ItemsGenerator>()};
}

void Refrigerator::DestroyAllItems() {
    if (_generator)
        _generator->DestroyAllItems();
}

void Refrigerator::DestroyCollectedItems() {
    if (_generator)
        _generator->DestroyCollectedItems();
}

void Refrigerator::UnlinkItems(std::span<const Ref<::Item>> items) {
    if (_generator)
        _generator->UnlinkItems(items);
}

TutorialTableModule* Refrigerator::TutorialModule() {
    // Made on first request and owned by the table, so callers get a pointer they must not delete.
    if (!IsTutorialInited) {
        IsTutorialInited = true;
        TutorialModuleInternal = std::make_unique<MultipleDragTutorialTableModule>(*this);
    }
    return TutorialModuleInternal.get();
}

TableWithTutorial::TutorialTargets Refrigerator::GetTutorialTargets() {
    std::optional<std::pair<Guid, Ref<::Item>>> mixed;
    for (const Shelf& shelf : _anchors) {
        // Only shelves after the first mixed one are searched for the destination. With shelves A,
        // A, B and then C, A, the result is the good B to drag and the A on the second shelf to
        // drop it on. If the first mixed shelf is the last shelf, there are no targets.
        if (!mixed) {
            auto wrong = shelf.GetWrongItem();
            if (wrong.second)
                mixed = wrong;
            continue;
        }
        for (const ItemPlacement& place : shelf.Placements())
            if (::Item* item = place.Item.Get(); item && item->Id() == mixed->first)
                return {&mixed->second->GetTransform(), &item->GetTransform()};
    }
    return {nullptr, nullptr};
}

void Refrigerator::OpenTheDoor() {
    if (Transform* door = _door.Get()) {
        Tweens::Kill(door);
        // The door may outlast this table while turning, so the completion goes through a Ref.
        Ref<Refrigerator> self = this;
        TweenLocalRotation(*door, DoorOpenRotation, DoorTime).SetEase(Ease::OutCubic).OnComplete([self] {
            if (self)
                self->TryShowTutorial();
        });
    }
    // The left door is optional and has no completion callback, so the hint is not requested
    // twice.
    if (Transform* left = _doorLeft.Get()) {
        Tweens::Kill(left);
        TweenLocalRotation(*left, -DoorOpenRotation, DoorTime).SetEase(Ease::OutCubic);
    }
}

void Refrigerator::CloseTheDoor() {
    for (Transform* door : {_door.Get(), _doorLeft.Get()})
        if (door) {
            Tweens::Kill(door);
            TweenLocalRotation(*door, Vector3(0), DoorTime).SetEase(Ease::InCubic);
        }
}

// The result points into a shelf's own vector, so it must not be kept across adding or removing
// placements.
Refrigerator::ItemPlacement* Refrigerator::PlacementOf(const ::Item& item) {
    for (Shelf& shelf : _anchors)
        for (ItemPlacement& place : shelf.Placements())
            if (place.Item.Get() == &item)
                return &place;
    return nullptr;
}

Refrigerator::ItemPlacement* Refrigerator::NearestPlacement(Vector3 position) {
    ItemPlacement* nearest = nullptr;
    // Starting from the largest float lets the first place with a root win at once, unless its
    // distance is not below that; if no place has a root the result is nullptr.
    float best = std::numeric_limits<float>::max();
    for (Shelf& shelf : _anchors)
        for (ItemPlacement& place : shelf.Placements()) {
            const Transform* root = place.Root();
            if (!root)
                continue;
            const float distance = Distance(root->Position(), position);
            if (distance < best) {
                best = distance;
                nearest = &place;
            }
        }
    return nearest;
}

void Refrigerator::OnItemGenerated(::Item& item) {
    TableWithTutorial::OnItemGenerated(item);
    item.EnsureModuleExists<SimpleDragModule>();
    item.DragEnded.Remove(this, &Refrigerator::OnItemDragEnded);
    item.DragEnded.Add(this, &Refrigerator::OnItemDragEnded);
}

void Refrigerator::OnItemDragEnded(::Item& item, PointerEvent&) {
    // Both places are looked up before anything changes, since the records still show where the
    // good stood before the drag.
    ItemPlacement* own = PlacementOf(item);
    ItemPlacement* target = NearestPlacement(item.GetTransform().Position() + Vector3(0, _compensateGrabAnchor, 0));
    // A good dropped nearest to its own place, or one with no recorded place, changes no records
    // and just settles under its present parent.
    if (own && target && target != own) {
        // The displaced good is read before the target's record is overwritten. If X on the first
        // place is dropped on Y on the second, Y is recorded on the first and then X on the
        // second; an empty target only empties the first.
        if (::Item* other = target->Item.Get()) {
            own->SetItem(*other);
            Tweens::Kill(&other->GetTransform());
            TweenLocalPosition(other->GetTransform(), Vector3(0), SwapTime).SetEase(Ease::InOutSine);
        } else {
            own->Item = nullptr;
        }
        target->SetItem(item);
    }
    // Local zero is the root of whichever place now holds the good, so one tween serves both a
    // move and a return.
    Tweens::Kill(&item.GetTransform());
    TweenLocalPosition(item.GetTransform(), Vector3(0), SettleTime).SetEase(Ease::OutCubic);
    // The check comes after the records are updated, so it sees the new arrangement even while the
    // tweens are still running.
    RefrigeratorTargetChecker* checker = _targetChecker.Get();
    if (!checker || !checker->CheckTargets())
        TryShowTutorial();
}

void Refrigerator::OnDestroy() {
    if (RefrigeratorItemsGenerator* generator = _generator.Get())
        generator->ItemGenerated.RemoveAll(this);
}
