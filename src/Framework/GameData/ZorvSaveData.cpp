/*
 * Keeps currency balances in a list indexed by currency number and reports each accepted change
 * through CurrencyChanged.
 */
#include "Framework/GameData/ZorvSaveData.h"

REGISTER_ENUM(Currencies, {"Bucks", 0}, {"Tickets", 1});

void ZorvSaveData::Describe(Fields<ZorvSaveData>& fields) {
    fields.Add("_currencies", &ZorvSaveData::_currencies);
}

int ZorvSaveData::GetCurrency(int index) const {
    if (index < 0 || size_t(index) >= _currencies.size())
        return 0;
    return _currencies[size_t(index)];
}

bool ZorvSaveData::SetCurrency(int index, int value, const std::string& placement) {
    if (index < 0)
        return false;
    int delta = value;
    if (size_t(index) < _currencies.size()) {
        delta = int(int64_t(value) - _currencies[size_t(index)]);
        _currencies[size_t(index)] = value;
    } else {
        // With [250], index 2 and value 5, the list becomes [250, 0] and then [250, 0, 5]; delta
        // stays 5 because a balance outside the list counts as 0.
        _currencies.resize(size_t(index), 0);
        _currencies.push_back(value);
    }
    CurrencyChanged.Raise(index, value, delta, placement);
    return true;
}
