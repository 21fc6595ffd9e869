/*
 * Draws the settings of a donut level, connects the level with its table and result box, and
 * records progress. CreateCurrentConfig has to run before the generator reads Settings(), and
 * PrepareLevelToStart before the two result screen methods, which use the table it stores.
 * PrepareLevelToEnd raises the saved count that selects the row for later draws.
 */
#include "MiniGames/Donuts/DonutLevel.h"

#include "Data/Save/GameSaveData.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/RunState.h"
#include "Engine/Scene/Transform.h"
#include "Engine/System/Log.h"
#include "MiniGames/Donuts/DonutResultBox.h"
#include "MiniGames/Donuts/DonutTable.h"
#include "MiniGames/Donuts/DonutsConfigItem.h"
#include "Utilities/Extensions/ArrayExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct DonutState {
    DonutsTableSetting settings;
    Ref<DonutsConfigItem> config;
};

RunStatic<DonutState>& State() {
    static RunStatic<DonutState> state;
    return state;
}

// Keeps the loaded asset for later calls; when the reference is empty, the asset is looked up
// again.
DonutsConfigItem* LoadConfig() {
    DonutState& state = *State();
    if (DonutsConfigItem* config = state.config.Get())
        return config;
    if (!Resources::Exists(DonutLevel::ConfigAssetName))
        return nullptr;
    state.config = Resources::Load<DonutsConfigItem>(DonutLevel::ConfigAssetName);
    return state.config.Get();
}

} // namespace

const DonutsTableSetting& DonutLevel::Settings() {
    return State()->settings;
}

void DonutLevel::CreateCurrentConfig() {
    DonutsConfigItem* config = LoadConfig();
    if (!config || config->Variants.empty()) {
        Log::Error("[DonutLevel] The settings asset \"{}\" is missing or has no rows.", ConfigAssetName);
        return;
    }
    int played = std::max(GameSaveData::Instance().DonutsPlayedCount(), 0);
    // Progress past the last row stays on it: with 3 rows, a count of 1 gives row 1 and a count of
    // 7 gives row 2. The empty check above keeps the upper limit from becoming -1.
    size_t stage = size_t(std::min(played, int(config->Variants.size()) - 1));
    const DonutsVariants& row = config->Variants[stage];
    if (row.Settings.empty()) {
        Log::Error("[DonutLevel] The donut stage {} has no tables.", stage);
        return;
    }
    // The state holds its own copy of the drawn table, so Settings() does not depend on the asset
    // staying loaded.
    State()->settings = Quib::Extensions::GetRandom(row.Settings);
}

void DonutLevel::PrepareLevelToStart(Table& table, std::span<const Ref<TargetBox>> targetBoxes) {
    // A table of another type leaves this null; the final generator then does nothing, but
    // CreateBoxForResultScreen throws.
    _donutTable = dynamic_cast<DonutTable*>(&table);
    FoodLevel::PrepareLevelToStart(table, targetBoxes);
}

Ref<ItemsGenerator> DonutLevel::PrepareFinalOrderContentGenerator(TargetBox&, std::span<const Ref<Item>> targetSamples,
                                                                  const PhysicsMaterial&) {
    if (DonutTable* table = _donutTable.Get())
        if (DonutResultBox* box = table->ResultBox())
            box->GenerateFinal(targetSamples);
    return nullptr;
}

TargetBox& DonutLevel::CreateBoxForResultScreen(Transform& boxesRoot, const CustomersOrder&) {
    DonutTable* table = _donutTable.Get();
    DonutResultBox* box = table ? table->ResultBox() : nullptr;
    if (!box)
        throw std::logic_error("the donut level needs a donut table with a result box");
    box->GetTransform().SetParent(&boxesRoot, false);
    // The position is relative to the parent, so it is set after the box has moved under
    // boxesRoot.
    box->GetTransform().SetLocalPosition(OrderFakeBoxPosition);
    return *box;
}

void DonutLevel::PrepareLevelToEnd() {
    _isLevelFinished = true;
    GameSaveData& save = GameSaveData::Instance();
    save.SetDonutsPlayedCount(save.DonutsPlayedCount() + 1);
    TrackComplete();
}
