/*
 * Picks the bolt layout for an order and passes the generated donuts to it. The bolt count comes
 * from DonutLevel::Settings(), so the table must have been drawn before InitWith runs.
 * SetupItemInstance then fills the layout donut by donut.
 */
#include "MiniGames/Donuts/DonutGenerator.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/System/Log.h"
#include "MiniGames/Donuts/DonutLevel.h"
#include "MiniGames/Donuts/DonutTargets.h"

REGISTER_COMPONENT(DonutGenerator, ItemsGenerator);

void DonutGenerator::Describe(Fields<DonutGenerator>& fields) {
    fields.Add("_targets", &DonutGenerator::_targets);
}

void DonutGenerator::InitWith(std::span<const Ref<Item>> targetItems, int trashCount) {
    ItemsGenerator::InitWith(targetItems, trashCount);
    const int bolts = DonutLevel::Settings().TargetsCount;
    _currentTarget = nullptr;
    for (const Ref<DonutTargets>& layout : _targets) {
        DonutTargets* live = layout.Get();
        if (!live)
            continue;
        const bool fits = int(live->Targets().size()) == bolts;
        live->Owner().SetActive(fits);
        if (fits) {
            // Init empties the stacks of an earlier round, so it has to precede the first donut.
            live->Init();
            _currentTarget = layout;
        }
    }
    if (!_currentTarget)
        Log::Error("[DonutGenerator] {} has no layout of {} bolts.", Owner().Name(), bolts);
}

void DonutGenerator::GenerateItems(Callback<> callback) {
    ItemsGenerator::GenerateItems(Callback<>(this, [this, callback = std::move(callback)] {
        // The stacks are only full once the base generation has finished, hence the check inside
        // its callback. The swap precedes the caller's callback, which therefore sees the final
        // arrangement.
        if (DonutTargets* layout = CurrentTarget(); layout && layout->IsTargetReached())
            layout->TrySwapTopPair();
        callback();
    }));
}

void DonutGenerator::SetupItemInstance(Item& item) {
    ItemsGenerator::SetupItemInstance(item);
    item.GetTransform().SetLocalRotation(Quat::Identity);
    // A donut only ever moves up and down its bolt: it falls straight and stays flat on the one below.
    if (Rigidbody* body = item.GetRigidbody())
        body->SetFrozen(Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation);
    // Without a layout the donut stays where the base setup put it.
    if (DonutTargets* layout = _currentTarget.Get())
        layout->AddGeneratedItem(item);
}
