/*
 * Feeds the scale with goods of varied weight and steers the tutorial by the scale's state.
 * InitWith passes the targets to the live generators and finds the scale among the table's boxes;
 * the tutorial methods then read that reference. Each generated good gets its weight and size in
 * OnItemGenerated from one random factor, so a bigger good of a kind is also the heavier one.
 */
#include "MiniGames/Scales/ScalesTable.h"

#include "Data/Settings/GameSettings.h"
#include "Engine/Scene/Transform.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/Modules/Data/WeightDataModule.h"
#include "MiniGames/Scales/ScalesBox.h"
#include "UI/Tutorials/MultipleDragTutorialTableModule.h"
#include "Utilities/Extensions/ArrayExtensions.h"
#include "Utilities/Extensions/NumericExtensions.h"

#include <cmath>

REGISTER_COMPONENT(ScalesTable, SingleGeneratorTable);

namespace {

/// To one decimal place, a tie going to the even tenth.
float RoundToTenth(float value) {
    // nearbyint follows the current rounding mode, by default ties to even: 0.25 becomes 2.5, then
    // 2, then 0.2.
    return std::nearbyint(value * 10) / 10;
}

} // namespace

void ScalesTable::Describe(Fields<ScalesTable>& fields) {
    fields.Add("_boxCenter", &ScalesTable::_boxCenter);
    fields.Add("_randomizeWeight", &ScalesTable::_randomizeWeight);
    fields.Hidden("_scales", &ScalesTable::_scales);
}

void ScalesTable::InitWith(std::span<const Ref<Item>> targetItems, int) {
    GeneratorsTutorialInit(targetItems);
    for (const Ref<ItemsGenerator>& generator : GetItemsGenerators())
        if (ItemsGenerator* live = generator.Get())
            live->InitWith(targetItems, 0);
    const auto boxes = CustomTargetBoxes();
    // Found before the tutorial is tried, because the tutorial's targets depend on it. No box, or
    // a first box of another type, leaves it null.
    _scales = boxes.empty() ? nullptr : dynamic_cast<ScalesBox*>(boxes.front().Get());
    TryShowTutorial();
}

bool ScalesTable::IsScheduleAnotherTutorialAfterCollecting() const {
    const ScalesBox* scales = _scales.Get();
    // Without a scale there is no hit to wait for, so hints go on.
    return !scales || !scales->IsTargetHit();
}

TutorialTableModule* ScalesTable::TutorialModule() {
    if (!IsTutorialInited) {
        IsTutorialInited = true;
        TutorialModuleInternal = std::make_unique<MultipleDragTutorialTableModule>(*this);
    }
    return TutorialModuleInternal.get();
}

TableWithTutorial::TutorialTargets ScalesTable::GetTutorialTargets() {
    ScalesBox* scales = _scales.Get();
    if (!scales || !scales->Overweight())
        return TableWithTutorial::GetTutorialTargets();
    std::vector<Ref<Item>> onScale;
    for (const Ref<Item>& item : scales->CollectedItems())
        if (item)
            onScale.push_back(item);
    // With no live good on the scale the hint has only a place to point at and no item.
    if (onScale.empty())
        return {nullptr, _boxCenter};
    const Ref<Item>& good = Quib::Extensions::GetRandom(onScale);
    return {&good->GetTransform(), _boxCenter};
}

void ScalesTable::OnItemGenerated(Item& item) {
    TableWithTutorial::OnItemGenerated(item);
    WeightDataModule& weight = item.GetRequiredModule<WeightDataModule>();
    // A weight of 0 would stay 0 after the scaling below, and such a good could never move the
    // arrow.
    if (weight.Data() == 0)
        weight.SetWeightData(1);
    if (!_randomizeWeight)
        return;
    const GameSettings& settings = GameSettings::RequireInstance();
    const float minCoef = settings.MinWeightCoef();
    // The factor is rounded before use, so weight and size follow the same step. With a minimum of
    // 0.5, a draw of 0.74 becomes 0.7 and a good of weight 2 weighs 1.4.
    const float r = RoundToTenth(Random::Shared().Range(minCoef, 1.0f));
    weight.SetWeightData(RoundToTenth(weight.Data() * r));
    const Vector2 sizes = settings.ItemsSizeRange();
    // Sizes run in step with the factor: for a size range of 0.8 to 1.2, 0.7 lies two fifths of
    // the way from 0.5 to 1 and gives 0.96.
    item.GetTransform().SetLocalScale(Vector3(Quib::Extensions::Map(r, minCoef, 1, sizes.x, sizes.y)));
}
