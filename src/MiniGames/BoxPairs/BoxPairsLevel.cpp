/*
 * Sets up the pairs game without counters and fills its result box with a single good. The pose is
 * applied in an ItemGenerated handler, so it takes effect when the returned generator makes the
 * good.
 */
#include "MiniGames/BoxPairs/BoxPairsLevel.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Transform.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/Item.h"
#include "Items/Modules/Data/BoxPairsSizeDataModule.h"

namespace {
constexpr int ResultBoxLidLayer = 9;
const Vector3 ResultItemRotation{0, 180, 0};
const Vector3 DefaultResultPosition{0, -0.45f, 0};
} // namespace

BoxPairsLevel::BoxPairsLevel() {
    // The qualified call names the base setter directly, as virtual dispatch would not reach a
    // derived override from a constructor anyway.
    BaseLevel::SetUIType(UIContainerType::None);
}

Ref<ItemsGenerator> BoxPairsLevel::PrepareFinalOrderContentGenerator(TargetBox& box,
                                                                     std::span<const Ref<Item>> targetSamples,
                                                                     const PhysicsMaterial& samplesMaterial) {
    box.SetLidLayer(ResultBoxLidLayer);
    Ref<ItemsGenerator> generator = CreateFinalOrderGenerator(box, samplesMaterial);
    // With no samples the range is empty, so nothing is read past the end.
    const std::vector<Ref<Item>> first(targetSamples.begin(), targetSamples.begin() + (targetSamples.empty() ? 0 : 1));
    generator->InitWith(first, 0);
    generator->ItemGenerated.Add(generator.Get(), [](Item& item) {
        item.SetIsKinematic(true);
        Transform& transform = item.GetTransform();
        // The rotation is set in world space, so the good faces the same way however the box is
        // turned; scale and position are local.
        transform.SetRotation(Euler(ResultItemRotation));
        transform.SetLocalScale(Vector3(ResultItemScale));
        const BoxPairsSizeDataModule* pose = item.TryGetModule<BoxPairsSizeDataModule>();
        transform.SetLocalPosition(pose ? pose->ResultUIPosition() : DefaultResultPosition);
    });
    return generator;
}
