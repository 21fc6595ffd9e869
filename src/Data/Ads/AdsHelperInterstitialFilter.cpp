/*
 * Checks the debug switch first, then the level inclusively: a threshold of 3 refuses level 2 and
 * admits 3.
 */
#include "Data/Ads/AdsHelperInterstitialFilter.h"

#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"

bool AdsHelperInterstitialFilter::IsInterstitialAllowed(std::string_view) const {
    const GameSaveData& save = GameSaveData::Instance();
    return !save.IsAllAdsDisabledForDebug() &&
           save.CurrentLevel() >= GameSettings::RequireInstance().ShowInterstitialsAfterLevel();
}
