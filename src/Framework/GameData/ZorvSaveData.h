#pragma once

#include "Engine/Core/Event.h"
#include "Framework/GameData/Currencies.h"
#include "Framework/GameData/GameDataSingleton.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The saved currency balances, one per Currencies value, stored as {"_currencies":[250,3]}.
class ZorvSaveData : public ZorvTools::GameDataSingleton<ZorvSaveData> {
public:
    static void Describe(Fields<ZorvSaveData>& fields);

    /// Raised on every SetCurrency, also when nothing changed: (currency, new balance, new minus old, placement).
    Event<int, int, int, const std::string&> CurrencyChanged;

    /// The balance at index; 0 outside the list.
    int GetCurrency(int index) const;
    /// Sets the balance at index, growing the list with zeros, and raises CurrencyChanged; false for a negative
    /// index. Does not save: callers save right after. placement names where the change happened, for analytics.
    bool SetCurrency(int index, int value, const std::string& placement);

private:
    std::vector<int32_t> _currencies;
};
