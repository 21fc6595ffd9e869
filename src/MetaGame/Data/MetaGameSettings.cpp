/*
 * Turns the designer's tables into object prices, shop levels and advert rewards, and finds zones
 * and progression steps by id. The price and level methods read their tables as open-ended: past
 * the last entry they go on growing by a fixed amount instead of failing. GetLevel and
 * GetExperiencePointsRange are inverses over the same table and must be changed together. The
 * object and zone-order lookups each fill a mutable cache on first use; the caches hold indices
 * rather than pointers, and every index is checked against the current list before it is used.
 */
#include "MetaGame/Data/MetaGameSettings.h"

#include "Engine/System/Log.h"
#include "Utilities/Extensions/NumericExtensions.h"

#include <algorithm>
#include <set>

void MetaGameSettings::Describe(Fields<MetaGameSettings>& fields) {
    fields.Remote("_messageAutoHide", &MetaGameSettings::_messageAutoHide);
    fields.Remote("_messageAutoHideTime", &MetaGameSettings::_messageAutoHideTime);
    fields.Remote("_adsBaseReward", &MetaGameSettings::_adsBaseReward);
    fields.Remote("_adsRewardMultiplierStep", &MetaGameSettings::_adsRewardMultiplierStep);
    fields.Remote("_adsRewardMultiplierPeriod", &MetaGameSettings::_adsRewardMultiplierPeriod);
    fields.Remote("_adsRewardMax", &MetaGameSettings::_adsRewardMax);
    fields.Remote("_adsCooldownInner", &MetaGameSettings::_adsCooldownInner);
    fields.Remote("_adsCooldownGlobal", &MetaGameSettings::_adsCooldownGlobal);
    fields.Remote("_adsChain", &MetaGameSettings::_adsChain);
    fields.Remote("_mapObjectPrices", &MetaGameSettings::_mapObjectPrices);
    fields.Remote("_secondTier", &MetaGameSettings::_secondTier);
    fields.Remote("_thirdTier", &MetaGameSettings::_thirdTier);
    fields.Remote("_mapObjectPriceSteps", &MetaGameSettings::_mapObjectPriceSteps);
    fields.Add("_levelScoreDelta", &MetaGameSettings::_levelScoreDelta);
    fields.Remote("_mainMapZones", &MetaGameSettings::_mainMapZones);
    fields.Remote("_progression", &MetaGameSettings::_progression);
}

// Within the table the price is read directly; past it the last price grows step by step. With
// prices {100, 200} and steps (3, 10) and (2, 20), index 5 starts from 200 at index 1, takes the
// whole first step to reach 230 at index 4, then adds 20 once for 250.
std::array<int32_t, 3> MetaGameSettings::GetMapObjectPrices(int progressionIdx) const {
    if (_mapObjectPrices.empty()) {
        Log::Error("[MetaGameSettings] The map object price table is empty.");
        return {0, 0, 0};
    }
    // A negative index, such as the -1 of an object without a step, gets the first price.
    int index = std::max(progressionIdx, 0);
    int64_t base = 0;
    if (index < int(_mapObjectPrices.size())) {
        base = _mapObjectPrices[size_t(index)];
    } else {
        base = _mapObjectPrices.back();
        int64_t last = int64_t(_mapObjectPrices.size()) - 1;
        int64_t priceStep = 0;
        for (const MetaObjectPriceStep& step : _mapObjectPriceSteps) {
            // Set before the range check so that it outlives the loop: when all steps are used up,
            // the last one's increase goes on without end. With no steps it stays 0 and the last
            // table price holds.
            priceStep = step.PriceStep();
            if (index < last + step.Count())
                break;
            base += int64_t(step.Count()) * step.PriceStep();
            last += step.Count();
        }
        base += priceStep * (index - last);
    }
    // The sum is kept in 64 bits and clamped before narrowing. Both higher tiers are multiples of
    // this first price, not of each other.
    int32_t first = int32_t(std::clamp<int64_t>(base, INT32_MIN, INT32_MAX));
    return {first, Quib::Extensions::RoundTo(_secondTier * float(first), 5),
            Quib::Extensions::RoundTo(_thirdTier * float(first), 5)};
}

// Takes each level's cost off the points until they run short. With deltas {10, 20}, 9 points are
// level 1, 10 are level 2 and 30 are level 3; beyond the table every further 20 points add a
// level, so 55 points give level 4.
int32_t MetaGameSettings::GetLevel(int32_t points) const {
    if (_levelScoreDelta.empty())
        return 1;
    int64_t rest = points;
    for (size_t k = 0; k < _levelScoreDelta.size(); ++k) {
        rest -= _levelScoreDelta[k];
        if (rest < 0)
            return int32_t(k) + 1;
    }
    int32_t length = int32_t(_levelScoreDelta.size());
    int32_t last = _levelScoreDelta.back();
    // A last delta of 0 would divide by zero, so the level then stops at one past the table.
    return last == 0 ? length + 1 : length + 1 + int32_t(rest / last);
}

// With deltas {10, 20}, level 2 spans 10 to 29 and level 4, past the table, 50 to 69. An empty
// table gives (0, -1) as well.
std::pair<int32_t, int32_t> MetaGameSettings::GetExperiencePointsRange(int32_t level) const {
    if (level <= 0 || _levelScoreDelta.empty())
        return {0, -1};
    auto sum = [&](int32_t n) {
        int64_t total = 0;
        for (int32_t i = 0; i < n; ++i)
            total += _levelScoreDelta[size_t(i)];
        return total;
    };
    int32_t length = int32_t(_levelScoreDelta.size());
    if (level <= length)
        return {int32_t(sum(level - 1)), int32_t(sum(level) - 1)};
    int64_t last = _levelScoreDelta.back();
    int64_t start = sum(length) + (level - length - 1) * last;
    return {int32_t(start), int32_t(start + last - 1)};
}

int32_t MetaGameSettings::GetAdsReward(int purchasedObjects) const {
    // Without a usable step or period the base reward is returned as it is, which also keeps the
    // division below from a zero period.
    if (_adsRewardMultiplierStep <= 0 || _adsRewardMultiplierPeriod < 1)
        return _adsBaseReward;
    // The integer division raises the factor only after each full period: with step 0.03 and
    // period 10, 25 objects count as 2 periods and give 1.06.
    float factor = _adsRewardMultiplierStep * float(purchasedObjects / _adsRewardMultiplierPeriod) + 1;
    int32_t reward = Quib::Extensions::RoundTo(factor * float(_adsBaseReward), 5);
    return _adsRewardMax > 0 ? std::min(reward, _adsRewardMax) : reward;
}

const MapZoneSettings* MetaGameSettings::GetMapZoneSettings(const std::string& zoneId) const {
    auto found = std::ranges::find(_mainMapZones, zoneId, &MapZoneSettings::Id);
    return found == _mainMapZones.end() ? nullptr : &*found;
}

// The returned pointer leads into _progression, so it holds only while that list is unchanged.
std::optional<std::pair<int, const ProgressionStep*>>
MetaGameSettings::GetObjectProgressionStep(const std::string& objId) const {
    if (!_mapObjectProgressionStepIndexes) {
        _mapObjectProgressionStepIndexes.emplace();
        // Script-only steps have no object to be found by. If several steps name the same object,
        // emplace keeps the first index.
        for (size_t i = 0; i < _progression.size(); ++i)
            if (!_progression[i].ObjectId().empty())
                _mapObjectProgressionStepIndexes->emplace(_progression[i].ObjectId(), int(i));
    }
    auto found = _mapObjectProgressionStepIndexes->find(objId);
    if (found == _mapObjectProgressionStepIndexes->end() || size_t(found->second) >= _progression.size())
        return std::nullopt;
    return std::pair{found->second, &_progression[size_t(found->second)]};
}

int MetaGameSettings::GetObjectProgressionStepIndex(const std::string& objId) const {
    auto step = GetObjectProgressionStep(objId);
    return step ? step->first : -1;
}

// Steps for "a/x", "b/y" and "a/z" give zones a, b. An id without a slash names no zone and is
// passed over, as is a zone missing from the list.
std::vector<const MapZoneSettings*> MetaGameSettings::GetMapZoneSettingsInOrder() const {
    if (!_mapZonesOrder) {
        _mapZonesOrder.emplace();
        std::set<std::string> seen;
        for (const ProgressionStep& step : _progression) {
            size_t slash = step.ObjectId().find('/');
            if (slash == std::string::npos)
                continue;
            std::string zoneId = step.ObjectId().substr(0, slash);
            if (!seen.insert(zoneId).second)
                continue;
            auto zone = std::ranges::find(_mainMapZones, zoneId, &MapZoneSettings::Id);
            if (zone != _mainMapZones.end())
                _mapZonesOrder->push_back(size_t(zone - _mainMapZones.begin()));
        }
    }
    std::vector<const MapZoneSettings*> zones;
    for (size_t index : *_mapZonesOrder)
        if (index < _mainMapZones.size())
            zones.push_back(&_mainMapZones[index]);
    return zones;
}
