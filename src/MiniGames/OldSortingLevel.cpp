/*
 * Adds one to the saved count of completed sorting levels after the base's own ending work.
 */
#include "MiniGames/OldSortingLevel.h"

#include "Data/Save/GameSaveData.h"

void OldSortingLevel::PrepareLevelToEnd() {
    FoodLevel::PrepareLevelToEnd();
    GameSaveData& save = GameSaveData::Instance();
    save.SetCompletedSortingLevels(save.CompletedSortingLevels() + 1);
}
