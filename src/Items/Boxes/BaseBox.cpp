/*
 * Collects goods that enter the box's trigger. The trigger callbacks choose ProcessingItem, a
 * release or an automatic catch sends it to TryCollect, and the good is then recorded and pulled
 * in, or thrown out. _itemSamples holds the full target and CollectibleIds the units still open,
 * so progress is the difference between their sizes. Event handlers can destroy the box or the
 * good, so Ref handles are checked again after calls that may run them.
 */
#include "Items/Boxes/BaseBox.h"

#include "Data/Settings/GameSettings.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "Framework/Extensions/RigidbodyExtensions.h"
#include "Items/ActionModule.h"
#include "Items/InputModules/DragWithinRoomModule.h"
#include "Items/Item.h"
#include "Items/Services/IItemsGameData.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

REGISTER_COMPONENT(BaseBox, ItemModule);

void BaseBox::Describe(Fields<BaseBox>& fields) {
    fields.Add("_autoCatchItems", &BaseBox::_autoCatchItems);
    fields.Add("_throwItemsVector", &BaseBox::_throwItemsVector);
    fields.Add("_scaleCollectiblesTo", &BaseBox::_scaleCollectiblesTo);
    fields.Add("_onCompleteInteraction", &BaseBox::_onCompleteInteraction);
    fields.Add("_itemSamples", &BaseBox::_itemSamples);
    fields.Add("_collectableHeight", &BaseBox::_collectableHeight);
    fields.Add("_disableCollectedItems", &BaseBox::_disableCollectedItems);
}

bool BaseBox::IsTapInputMode() {
    const GameSettings* settings = GameSettings::Instance();
    return settings && settings->GetInputModuleType() == InputModuleType::Tap;
}

void BaseBox::OnStart() {
    if (!_itemSamples.empty())
        InitWith(_itemSamples);
}

void BaseBox::InitWith(std::vector<Ref<Item>> items) {
    // The ids are read before items is moved from. Targets A, A, B give three units; after one A
    // is collected, ItemsTarget is 3, ItemsLeft 2 and ItemsCollected 1.
    std::vector<Guid> ids;
    ids.reserve(items.size());
    for (const Ref<Item>& item : items)
        ids.push_back(item->Id());
    _itemSamples = std::move(items);
    CollectibleIds = std::move(ids);
    _collectedItems.clear();
}

void BaseBox::UpdateWithNewItems(const std::optional<std::vector<Ref<Item>>>& items) {
    if (!CollectibleIds)
        throw std::logic_error("a box is given new targets before its first ones");
    // Both lists are refilled together, so ItemsCollected starts again at 0 although
    // _collectedItems keeps the earlier goods. This does not switch a completed box back on.
    _itemSamples.clear();
    CollectibleIds->clear();
    if (!items)
        return;
    for (const Ref<Item>& item : *items) {
        _itemSamples.push_back(item);
        CollectibleIds->push_back(item->Id());
    }
}

void BaseBox::SimulateCollectionOf(Item& item) {
    OnItemCollected(item);
}

BaseBox::CollectingAttemptResult BaseBox::TryCollect(bool) {
    // Set before the checks, so a refused good counts as tried too and OnTriggerStay does not try
    // it again while it lies inside.
    _isProcessingItemTried = true;
    Item* item = ProcessingItem.Get();
    if (!item || item->IsCollected())
        return CollectingAttemptResult::AlreadyCollected;
    if (!Enabled() || !IsCollectibleItem(*item)) {
        ThrowItemOut();
        return CollectingAttemptResult::NotCollected;
    }
    // Done before OnItemCollected, whose handlers may destroy the good.
    if (_disableCollectedItems) {
        item->Owner().SetLayer(CollectedItemsLayer);
        item->GetRequiredModule<DragWithinRoomModule>().SetEnabled(false);
    }
    OnItemCollected(*item);
    return CollectingAttemptResult::Collected;
}

void BaseBox::ThrowItemOut() {
    Item* item = ProcessingItem.Get();
    if (!item || item->ThrowOperation != RoutineHandle())
        return;
    Ref<BaseBox> self(this);
    Ref<Item> thrown(item);
    item->ThrowOperation = Quib::Extensions::DelayedFrames(
        *item,
        [self, thrown] {
            // Throw starts the timer that clears ThrowOperation. With the box gone Throw never
            // runs, so the handle is cleared here; left set, it would block later throws of the
            // good.
            if (BaseBox* box = self.Get())
                box->Throw(thrown);
            else if (Item* good = thrown.Get())
                good->ThrowOperation = {};
        },
        1);
}

void BaseBox::Throw(Ref<Item> thrown) {
    Item& item = *thrown;
    if (Rigidbody* body = item.GetRigidbody()) {
        if (IsTapInputMode()) {
            ZorvTools::ResetAllForcesAndMovement(*body);
            item.SetIsKinematic(false);
        }
        const Transform& box = GetTransform();
        // Only the direction of _throwItemsVector counts. For an unturned, unscaled box at (1, 0,
        // 0) and a vector of (0, 2, 0), the point is (1, 2, 0), the offset (0, 2, 0) and the
        // velocity (0, 5, 0).
        body->SetVelocity(Normalized(box.TransformPoint(_throwItemsVector) - box.Position()) * ThrowForce);
    }
    if (IItemsGameData* data = IItemsGameData::Current())
        data->PlayWrongItem();
    Quib::Extensions::Delayed(
        item,
        [thrown] {
            if (Item* good = thrown.Get())
                good->ThrowOperation = {};
        },
        ThrowGuardTime);
}

void BaseBox::SuckItemIn() {
    Item* item = ProcessingItem.Get();
    if (!item)
        return;
    // Cancels a throw still waiting for its frame, which would otherwise push an accepted good
    // back out.
    Quib::Extensions::TryKillCoroutine(item, item->ThrowOperation);
    if (Rigidbody* body = item->GetRigidbody()) {
        ZorvTools::ResetAllForcesAndMovement(*body);
        if (!body->IsKinematic())
            body->SetVelocity(Normalized(GetSuckingVector()) * SuckForce);
    }
    if (_scaleCollectiblesTo > 0) {
        Transform& transform = item->GetTransform();
        // The x scale stands for all three axes: 0.8 with a factor of 0.5 tweens to 0.4 on x, y
        // and z. On the collect path the good may already be parented to the box, and the scale is
        // then relative to it.
        const float scale = transform.LocalScale().x * _scaleCollectiblesTo;
        if (std::abs(scale - 1) > std::numeric_limits<float>::denorm_min())
            TweenScale(transform, Vector3(scale), ScaleTime);
    }
}

Vector3 BaseBox::GetSuckingVector() {
    const Item* item = ProcessingItem.Get();
    return item ? GetTransform().Position() - item->GetTransform().Position() : Vector3(0);
}

bool BaseBox::IsCollectibleItem(Item& item) {
    // A box that was never given targets wants nothing, so TryCollect rejects what it is offered.
    return CollectibleIds && std::ranges::find(*CollectibleIds, item.Id()) != CollectibleIds->end();
}

void BaseBox::OnItemCollected(Item& item) {
    // A handler of the good or of the box may tear the level down while this runs.
    Ref<BaseBox> self(this);
    Ref<Item> collected(&item);
    AddCollectedItem(item, true);
    if (!self)
        return;
    if (CollectibleIds && CollectibleIds->empty()) {
        CompleteCollection();
        if (!self)
            return;
    }
    SuckItemIn();
    if (Item* good = collected.Get())
        ItemCollected.Raise(*good);
}

void BaseBox::InvokeItemCollected(Item& item) {
    ItemCollected.Raise(item);
}

void BaseBox::AddCollectedItem(Item& item, bool changeParent) {
    Ref<BaseBox> self(this);
    Ref<Item> collected(&item);
    item.SetIsCollected(true);
    if (!self || !collected)
        return;
    _collectedItems.push_back(collected);
    if (CollectibleIds) {
        // One entry goes even if the GUID is listed several times: B, A, A becomes B, A. A good
        // that is not listed is still recorded as collected.
        auto unit = std::ranges::find(*CollectibleIds, item.Id());
        if (unit != CollectibleIds->end())
            CollectibleIds->erase(unit);
    }
    if (Item* box = GetItem(); changeParent && box)
        item.GetTransform().SetParent(&box->GetTransform(), true);
}

void BaseBox::RemoveCollectedItem(Item& item) {
    Ref<BaseBox> self(this);
    Ref<Item> removed(&item);
    item.SetIsCollected(false);
    if (!self || !removed)
        return;
    // Compared by object, because different goods can carry the same GUID.
    auto same = std::ranges::find_if(_collectedItems, [&](const Ref<Item>& kept) { return kept.Get() == &item; });
    if (same != _collectedItems.end())
        _collectedItems.erase(same);
    // The unit returns at the end: targets A, B with A collected and then undone leave B, A. It is
    // added even if the good was not recorded, so pass only a collected one.
    if (CollectibleIds)
        CollectibleIds->push_back(item.Id());
    item.GetTransform().SetParent(nullptr, true);
}

void BaseBox::HideCollectedItems() {
    for (const Ref<Item>& kept : _collectedItems)
        if (Item* item = kept.Get())
            if (MeshDrawer* renderer = item->MeshRenderer())
                renderer->SetEnabled(false);
}

void BaseBox::CompleteCollection() {
    Ref<BaseBox> self(this);
    // Switched off and emptied before the event, so its handlers find the box disabled with no
    // units left, even when it is completed early.
    SetEnabled(false);
    if (CollectibleIds)
        CollectibleIds->clear();
    TargetCompleted.Raise();
    if (!self)
        return;
    if (ActionModule* action = _onCompleteInteraction.Get())
        action->DoThing();
}

void BaseBox::InvokeTargetFailedEvent() {
    TargetFailed.Raise();
}

void BaseBox::OnTriggerEnter(Collider& other) {
    if (!Enabled() || other.IsTrigger())
        return;
    // The collider may sit on a child of the good, hence the search through parents. A collider
    // without an uncollected good leaves ProcessingItem as it was.
    if (Item* entering = other.Owner().GetComponentInParent<Item>(true); entering && !entering->IsCollected()) {
        ProcessingItem = entering;
        _isProcessingItemTried = false;
    }
    Item* item = ProcessingItem.Get();
    if (!item)
        return;
    if (item->IsDragging())
        item->DragEnded.Add(this, &BaseBox::OnItemReleased);
    else if (_autoCatchItems)
        TryCollect(false);
}

void BaseBox::OnTriggerStay(Collider& other) {
    // A wanted good that came to rest inside before the box caught (while it slid in, or while the table was being
    // set out) would otherwise lie there for good: no finger can reach it past the walls, and it never enters
    // again. A good held over the box, or one already being dealt with, keeps the box's attention.
    if (!Enabled() || other.IsTrigger())
        return;
    Item* item = other.Owner().GetComponentInParent<Item>(true);
    if (!item || item->IsCollected())
        return;
    Item* current = ProcessingItem.Get();
    // A good held inside may have lost the box's attention to another part leaving, or have been picked up where it
    // lay: it is still let go over the box, so the box listens for its release again.
    if (item->IsDragging()) {
        if (current && current != item && !current->IsCollected() && current->IsDragging())
            return;
        if (current != item) {
            ProcessingItem = item;
            _isProcessingItemTried = false;
        }
        // This callback repeats while the good stays inside; removing first keeps a single
        // registration, so one release gives one attempt.
        item->DragEnded.Remove(this, &BaseBox::OnItemReleased);
        item->DragEnded.Add(this, &BaseBox::OnItemReleased);
        return;
    }
    if (!_autoCatchItems || !IsCollectibleItem(*item))
        return;
    // Skips a good already tried, and one that would displace another uncollected good. While a
    // rejected A still has the box's attention, a wanted B waits.
    if ((current == item && _isProcessingItemTried) || (current && current != item && !current->IsCollected()))
        return;
    ProcessingItem = item;
    TryCollect(false);
}

void BaseBox::OnTriggerExit(Collider&) {
    // Which collider left is not examined: the box lets go of whatever it attended to.
    // OnTriggerStay can take up a good that is still inside.
    if (Item* item = ProcessingItem.Get())
        item->DragEnded.Remove(this, &BaseBox::OnItemReleased);
    ProcessingItem = nullptr;
}

void BaseBox::OnItemReleased(Item& item, PointerEvent&) {
    // The box deals with the good let go, even when another one has come in since it was picked up.
    item.DragEnded.Remove(this, &BaseBox::OnItemReleased);
    ProcessingItem = &item;
    TryCollect(true);
}
