/*
 * Adds up the values of collected banknotes and completes the box when the sum reaches the target.
 * IsCollectibleItem admits by kind while change is still owed; OnItemCollected then starts the
 * pull, adds the value and reports the remainder. InitWith clears the sum but leaves the target,
 * which is set separately.
 */
#include "MiniGames/CashBox/CashTargetBox.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Framework/Extensions/RigidbodyExtensions.h"
#include "Items/Item.h"
#include "Items/Modules/Data/IntDataModule.h"

#include <algorithm>

REGISTER_COMPONENT(CashTargetBox, BaseBox);

namespace {
constexpr float SameSpotDistance = 0.00001f;
}

void CashTargetBox::Describe(Fields<CashTargetBox>&) {}

int CashTargetBox::ValueOf(const Item& banknote) {
    const IntDataModule* value = banknote.TryGetModule<IntDataModule>();
    return value ? value->Data() : 0;
}

void CashTargetBox::InitWith(std::vector<Ref<Item>> banknotes) {
    BaseBox::InitWith(std::move(banknotes));
    _collectedValue = 0;
    SetEnabled(true);
}

bool CashTargetBox::IsCollectibleItem(Item& item) {
    return CollectibleIds && _collectedValue < _targetValue &&
           std::ranges::any_of(_itemSamples, [&](const Ref<Item>& sample) { return Item::Comparer(sample, &item); });
}

void CashTargetBox::OnItemCollected(Item& banknote) {
    // The calls below can run other code that removes the box or the banknote, so both references
    // are tested again afterwards.
    Ref<CashTargetBox> self(this);
    Ref<Item> collected(&banknote);
    AddCollectedItem(banknote, true);
    if (!self || !collected)
        return;
    // SuckItemIn takes no argument and works on ProcessingItem.
    ProcessingItem = collected;
    SuckItemIn();
    ItemCollected.Raise(banknote);
    if (!self)
        return;
    if (Item* good = collected.Get())
        _collectedValue += ValueOf(*good);
    if (_collectedValue >= _targetValue) {
        CompleteCollection();
        if (!self)
            return;
    }
    // The remainder can be negative: with a target of 50 and 40 collected, a 20 is still accepted
    // and reports -10.
    ValueChanged.Raise(_targetValue - _collectedValue);
}

void CashTargetBox::SuckItemIn() {
    Item* item = ProcessingItem.Get();
    if (!item)
        return;
    Rigidbody* body = item->GetRigidbody();
    if (!body)
        return;
    ZorvTools::ResetAllForcesAndMovement(*body);
    const Vector3 difference = GetTransform().Position() - item->GetTransform().Position();
    const Vector2 planar(difference.x, difference.y);
    // Normalising a zero-length vector would give an invalid velocity.
    if (glm::length(planar) < SameSpotDistance)
        return;
    const Vector2 direction = glm::normalize(planar);
    body->SetVelocity(Vector3(direction.x, direction.y, 0) * BanknoteSuckSpeed);
}
