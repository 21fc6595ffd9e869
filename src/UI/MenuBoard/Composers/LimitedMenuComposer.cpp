/*
 * Caps the target goods at two once any orders category is unlocked.
 */
#include "UI/MenuBoard/Composers/LimitedMenuComposer.h"

#include "Data/Save/GameSaveData.h"

int LimitedMenuComposer::LimitProcessedTargets() {
    return GameSaveData::Instance().UnlockedOrdersCategories().empty() ? -1 : UnlockedPlayerTargets;
}
