/*
 * Builds VIP visits around the category that the settings name next. For a brewing row, making the
 * part also picks the elixir and keeps it in the factory, and the customer and the quote are then
 * chosen from that stored value. The part therefore has to be made before the other two are asked
 * for, or they answer for the previous elixir.
 */
#include "Data/Factories/VipCustomersOrderFactory.h"

#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/System/Log.h"
#include "MiniGames/Brew/CustomersOrderBrewData.h"
#include "MiniGames/Brew/ElixirTypeHelper.h"
#include "Utilities/Extensions/ArrayExtensions.h"

std::vector<RandomOrdersCategory> VipCustomersOrderFactory::GetOrdersCategories(int) {
    std::optional<OrdersCategory> category = GameSettings::RequireInstance().GetNextVipOrderCategory();
    if (!category)
        return {};
    if (const RandomOrdersCategory* row = GetOrdersCategory(*category))
        return {*row};
    Log::Error("[VipCustomersOrderFactory] The VIP sequence names {}, which no order row has.",
               EnumNames::NameOf(typeid(OrdersCategory), int64_t(*category)));
    return {};
}

CustomersOrder VipCustomersOrderFactory::CreateCustomersOrder(const RandomOrdersCategory& row,
                                                              bool requestTargetItems) {
    std::shared_ptr<CustomersOrderBrewData> brewData;
    if (row.GetOrdersCategory() == OrdersCategory::Brew) {
        // Until a VIP level has been passed the elixir is fixed to Beauty; after that the helper
        // supplies one for each brewing part.
        _currentElixir = GameSaveData::Instance().VipLevelsPassed() <= 0 ? ElixirType::Beauty
                                                                         : ElixirTypeHelper::GetNextRandomElixir();
        brewData = std::make_shared<CustomersOrderBrewData>(_currentElixir);
    }
    CustomersOrder part = BaseCustomersOrderFactory::CreateCustomersOrder(row, requestTargetItems);
    // Has to follow the base call, because it replaces whatever additional data that call
    // attached; for other rows brewData is still null.
    part.ReplaceAdditionalData(std::move(brewData));
    return part;
}

CustomerType VipCustomersOrderFactory::GetCustomerType(OrdersCategory category) {
    if (category != OrdersCategory::Brew)
        return CustomerType::AnyHorrible;
    // The category alone cannot decide a brewing customer, so the elixir stored by the latest
    // brewing part does.
    switch (_currentElixir) {
    case ElixirType::Beauty:
        return CustomerType::Witch;
    case ElixirType::Love:
    case ElixirType::Strength:
    case ElixirType::Growth:
        return CustomerType::AnyCommon;
    case ElixirType::Resurrection:
        return CustomerType::AnyUndead;
    case ElixirType::Invisibility:
        return CustomerType::HarryBoy;
    }
    // Reached only by an elixir value that no case lists.
    return CustomerType::AnyHorrible;
}

std::optional<std::string> VipCustomersOrderFactory::GetCustomerQuote(const RandomOrdersCategory& row) {
    RandomOrdersQuotes quotes = row.Quotes();
    if (row.GetOrdersCategory() == OrdersCategory::Brew) {
        RandomOrdersQuotes matching;
        // Quotes are tied to elixirs by number, so renumbering ElixirType changes which ones
        // match. If two of five quotes carry the current elixir's number, the draw is between
        // those two.
        for (const CustomerQuote& quote : quotes)
            if (quote.Data == int32_t(_currentElixir))
                matching.push_back(quote);
        // Without a match the whole list stays in the draw, so the customer may speak of another
        // elixir rather than stay silent.
        if (matching.empty())
            Log::Warning("Missing customer quotes for elixir {}.",
                         EnumNames::NameOf(typeid(ElixirType), int64_t(_currentElixir)));
        else
            quotes = std::move(matching);
    }
    if (quotes.empty()) {
        Log::Warning("[VipCustomersOrderFactory] The {} row has no quotes; the customer says nothing.",
                     EnumNames::NameOf(typeid(OrdersCategory), int64_t(row.GetOrdersCategory())));
        return std::nullopt;
    }
    return Quib::Extensions::GetRandom(quotes).Text;
}
