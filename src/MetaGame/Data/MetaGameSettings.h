#pragma once

#include "MetaGame/Data/MapZoneSettings.h"
#include "MetaGame/Data/MetaObjectPriceStep.h"
#include "MetaGame/Data/ProgressionStep.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The designer's numbers and lists for the shop map: bubbles, the popup's rewarded advert, object prices, shop
/// levels, the zones and the global progression. Held by the game settings; remote values may change every field
/// but the shop level table.
class MetaGameSettings {
public:
    static void Describe(Fields<MetaGameSettings>& fields);

    bool MessageAutoHide() const { return _messageAutoHide; }
    float MessageAutoHideTime() const { return _messageAutoHideTime; } ///< seconds
    int32_t AdsBaseReward() const { return _adsBaseReward; }
    float AdsRewardMultiplierStep() const { return _adsRewardMultiplierStep; }
    int32_t AdsRewardMultiplierPeriod() const { return _adsRewardMultiplierPeriod; }
    int32_t AdsRewardMax() const { return _adsRewardMax; } ///< 0 means no bound
    int32_t AdsCooldownInner() const { return _adsCooldownInner; } ///< seconds
    int32_t AdsCooldownGlobal() const { return _adsCooldownGlobal; } ///< seconds
    int32_t AdsChain() const { return _adsChain; }
    const MapZoneSettingsCollection& MainMapZones() const { return _mainMapZones; }
    const ProgressionStepsCollection& Progression() const { return _progression; }

    /// The prices of an object's first, second and third skin at a progression step index.
    std::array<int32_t, 3> GetMapObjectPrices(int progressionIdx) const;
    /// The shop level, 1 for the first, of an amount of experience.
    int32_t GetLevel(int32_t points) const;
    /// The first and last experience point of a level; (0, -1) for a level of 0 or below.
    std::pair<int32_t, int32_t> GetExperiencePointsRange(int32_t level) const;
    /// The money of the popup's rewarded advert after that many objects were bought.
    int32_t GetAdsReward(int purchasedObjects) const;

    /// The first zone of that id, or nullptr.
    const MapZoneSettings* GetMapZoneSettings(const std::string& zoneId) const;
    /// The step buying that object and its index, or nothing.
    std::optional<std::pair<int, const ProgressionStep*>> GetObjectProgressionStep(const std::string& objId) const;
    /// The index of the step buying that object, or -1.
    int GetObjectProgressionStepIndex(const std::string& objId) const;
    /// The zones in the order the progression first names them; zones no step names are left out. The order is
    /// worked out on first use and kept; the zones are those of the list at the time of the call.
    std::vector<const MapZoneSettings*> GetMapZoneSettingsInOrder() const;

private:
    bool _messageAutoHide = false;
    float _messageAutoHideTime = 5;
    int32_t _adsBaseReward = 360;
    float _adsRewardMultiplierStep = 0.03f;
    int32_t _adsRewardMultiplierPeriod = 10;
    int32_t _adsRewardMax = 0;
    int32_t _adsCooldownInner = 60;
    int32_t _adsCooldownGlobal = 120;
    int32_t _adsChain = 3;
    std::vector<int32_t> _mapObjectPrices;
    float _secondTier = 1;
    float _thirdTier = 1;
    MetaObjectPriceStepsCollection _mapObjectPriceSteps;
    std::vector<int32_t> _levelScoreDelta;
    MapZoneSettingsCollection _mainMapZones;
    ProgressionStepsCollection _progression;

    mutable std::optional<std::vector<size_t>> _mapZonesOrder; ///< indices into _mainMapZones
    mutable std::optional<std::map<std::string, int>> _mapObjectProgressionStepIndexes;
};
