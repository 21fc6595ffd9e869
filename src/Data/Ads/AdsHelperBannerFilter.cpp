/*
 * Compares the saved level with the settings inclusively: a threshold of 5 already admits level 5.
 */
#include "Data/Ads/AdsHelperBannerFilter.h"

#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"

bool AdsHelperBannerFilter::IsBannerAllowed() const {
    const GameSaveData& save = GameSaveData::Instance();
    return !save.IsAllAdsDisabledForDebug() &&
           save.CurrentLevel() >= GameSettings::RequireInstance().ShowRateUsAfterLevel();
}
