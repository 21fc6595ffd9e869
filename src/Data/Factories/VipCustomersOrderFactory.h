#pragma once

#include "Data/Factories/BaseCustomersOrderFactory.h"
#include "MiniGames/Brew/ElixirType.h"

/// VIP visits: one part of the VIP sequence's category, horrible customers, and for brewing visits an elixir with a
/// customer and a sentence to match.
class VipCustomersOrderFactory : public BaseCustomersOrderFactory {
public:
    using BaseCustomersOrderFactory::BaseCustomersOrderFactory;

    /// Brewing parts carry the elixir to brew; other parts carry no additional data.
    CustomersOrder CreateCustomersOrder(const RandomOrdersCategory& row, bool requestTargetItems) override;
    /// The elixir of the latest brewing visit; Beauty until the first.
    ElixirType CurrentElixir() const { return _currentElixir; }

protected:
    /// The one row of the VIP sequence's category; none, with an error, when it names no row.
    std::vector<RandomOrdersCategory> GetOrdersCategories(int count) override;
    CustomerType GetCustomerType(OrdersCategory category) override;
    std::optional<std::string> GetCustomerQuote(const RandomOrdersCategory& row) override;

private:
    ElixirType _currentElixir = ElixirType::Beauty;
};
