/*
 * Adds one to the saved count of sorting levels after the base class has done its own ending work.
 */
#include "MiniGames/Sweets/SweetsSortingLevel.h"

#include "Data/Save/GameSaveData.h"

void SweetsSortingLevel::PrepareLevelToEnd() {
    SweetsLevel::PrepareLevelToEnd();
    GameSaveData& save = GameSaveData::Instance();
    save.SetCompletedSortingLevels(save.CompletedSortingLevels() + 1);
}
