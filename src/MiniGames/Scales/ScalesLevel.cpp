/*
 * Records in the save that the scales were played, after the base level's own ending steps.
 */
#include "MiniGames/Scales/ScalesLevel.h"

#include "Data/Save/GameSaveData.h"

void ScalesLevel::PrepareLevelToEnd() {
    FoodLevel::PrepareLevelToEnd();
    GameSaveData::Instance().SetIsScalesPlayed(true);
}
