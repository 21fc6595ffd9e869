/*
 * Places the generated pieces over the plates, hands their bodies to the conveyor and decides
 * which taps count. InitWith resets the wanted ids, the taken pieces and the placeholder counter
 * together; CheckItem then uses up the wanted ids one by one.
 */
#include "MiniGames/Sushi/SushiCircleGenerator.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "MiniGames/Sushi/SushiCircleConveyor.h"

#include <algorithm>

REGISTER_COMPONENT(SushiCircleGenerator, DraggableItemsGenerator);

namespace {
constexpr float PieceTurn = 45; ///< degrees about y
} // namespace

void SushiCircleGenerator::Describe(Fields<SushiCircleGenerator>& fields) {
    fields.Add("_conveyor", &SushiCircleGenerator::_conveyor);
    fields.Add("_placeHolders", &SushiCircleGenerator::_placeHolders);
    fields.Add("_yGeneratedOffset", &SushiCircleGenerator::_yGeneratedOffset);
}

void SushiCircleGenerator::InitWith(std::span<const Ref<Item>> targetItems, int trashCount) {
    _itemsForWin.clear();
    // Equal targets stay as separate entries, so an order for two of a kind takes two taps.
    for (const Ref<Item>& target : targetItems)
        if (target)
            _itemsForWin.push_back(target->Id());
    _takenItems.clear();
    DraggableItemsGenerator::InitWith(targetItems, trashCount);
    _generatorCount = 0;
}

void SushiCircleGenerator::SetupItemInstance(Item& item) {
    // Tested before the index is used: with six placeholders, pieces 0 to 5 are placed and the
    // seventh is destroyed.
    if (_generatorCount >= PlaceholdersCount()) {
        Destroy(item.Owner());
        return;
    }
    DraggableItemsGenerator::SetupItemInstance(item);
    item.SetDragRotationMode(Item::RotationMode::NoRotation);
    Transform& transform = item.GetTransform();
    const Transform* place = _placeHolders[size_t(_generatorCount)].Get();
    // A missing placeholder still uses up its number; the piece then starts from the generator's
    // own position.
    const Vector3 at = place ? place->Position() : GetTransform().Position();
    transform.SetPosition(at + Vector3(0, _yGeneratedOffset, 0));
    transform.SetLocalRotation(Euler(0, PieceTurn, 0));
    ++_generatorCount;
    if (SushiCircleConveyor* conveyor = _conveyor.Get())
        if (Rigidbody* body = item.GetRigidbody())
            conveyor->AddItemBody(*body);
}

bool SushiCircleGenerator::IsTaken(const Item& item) const {
    // Compares the very piece, not its id, so an equal piece elsewhere stays free.
    return item.IsCollected() ||
           std::ranges::any_of(_takenItems, [&](const Ref<Item>& taken) { return taken.Get() == &item; });
}

bool SushiCircleGenerator::CheckItem(Item& item) {
    // Without this test, a second tap on one piece would use up the entry of its equal.
    if (IsTaken(item))
        return false;
    auto wanted = std::ranges::find(_itemsForWin, item.Id());
    if (wanted == _itemsForWin.end())
        return false;
    _itemsForWin.erase(wanted);
    _takenItems.push_back(&item);
    return true;
}
