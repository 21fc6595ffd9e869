/*
 * Asks the save on each call; the player's level plays no part.
 */
#include "Data/Ads/AdsHelperRewardedVideoFilter.h"

#include "Data/Save/GameSaveData.h"

bool AdsHelperRewardedVideoFilter::IsRewardedVideoAllowed(std::string_view) const {
    return !GameSaveData::Instance().IsAllAdsDisabledForDebug();
}
