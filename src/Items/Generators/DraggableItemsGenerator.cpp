/*
 * Adds drag modules to each new good and subscribes to its drag start, on top of the base
 * generator's setup. When a drag begins, PickUpRotation works out one target pose from the good's
 * mode, and a tween turns the good's body to it. The target is fixed at that moment, so moving the
 * good further does not change it.
 */
#include "Items/Generators/DraggableItemsGenerator.h"

#include "Data/Catalogue/IItemsCatalogue.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Items/InputModules/DragWithinRoomModule.h"
#include "Items/Modules/GrabHitModule.h"

REGISTER_COMPONENT(DraggableItemsGenerator, ItemsGenerator);

void DraggableItemsGenerator::Describe(Fields<DraggableItemsGenerator>& fields) {
    fields.Add("_isGrabHitEnabled", &DraggableItemsGenerator::_isGrabHitEnabled);
    fields.Add("_dragRotationMode", &DraggableItemsGenerator::_dragRotationMode);
}

void DraggableItemsGenerator::SetupItemInstance(Item& item) {
    ItemsGenerator::SetupItemInstance(item);
    // Switching the flag off only skips adding the module; one the good already carries stays.
    if (_isGrabHitEnabled)
        item.EnsureModuleExists<GrabHitModule>();
    item.EnsureModuleExists<DragWithinRoomModule>();
    item.SetDragRotationMode(_dragRotationMode);
    item.DragBegan.Add(this, &DraggableItemsGenerator::OnItemDragBegan);
}

namespace {

// 40 to 70 degrees either way.
float Deviation(Random& random) {
    // The sign is drawn apart from the size, so no axis ever ends up closer than 40 degrees to
    // upright.
    const float sign = random.Range(-1.0f, 1.0f) > 0 ? 1.0f : -1.0f;
    return sign * random.Range(40.0f, 70.0f);
}

} // namespace

std::optional<Quaternion> DraggableItemsGenerator::PickUpRotation(const Item& item) const {
    const Quaternion heading = GetTransform().Rotation();
    // The shortest turn that brings the generator's up axis back to world up; applied after
    // heading, it stands a tilted pose upright.
    const Quaternion level = FromToRotation(heading * Vec3::Up, Vec3::Up);
    // The mode is read from the good, not from _dragRotationMode, so a good whose mode changed
    // after setup follows its own.
    switch (item.DragRotationMode()) {
    case Item::RotationMode::Original: {
        Ref<Item> original = IItemsCatalogue::Current().GetItem(item.Id()).As<Item>();
        if (!original)
            return std::nullopt;
        return original->GetTransform().LocalRotation();
    }
    case Item::RotationMode::Face:
        return level * heading;
    case Item::RotationMode::RandomDeviation: {
        Random& random = Random::Shared();
        const float x = Deviation(random);
        const float y = Deviation(random);
        const float z = Deviation(random);
        return Euler(x, y, z) * level * heading;
    }
    case Item::RotationMode::None:
    case Item::RotationMode::NoRotation:
        break;
    }
    return std::nullopt;
}

void DraggableItemsGenerator::OnItemDragBegan(Item& item, PointerEvent&) {
    const std::optional<Quaternion> target = PickUpRotation(item);
    Ref<Rigidbody> body = item.GetRigidbody();
    // Without a pose or a body the drag goes on and the good keeps its rotation.
    if (!target || !body)
        return;
    Tweens::To(
        body.Get(), [body] { return body->GetTransform().Rotation(); },
        [body](Quaternion rotation) { body->MoveRotation(rotation); }, *target, TurnTime)
        .SetEase(Ease::OutQuint);
}
