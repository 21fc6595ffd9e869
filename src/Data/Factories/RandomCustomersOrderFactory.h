#pragma once

#include "Data/Factories/BaseCustomersOrderFactory.h"

/// Visits of unlocked categories drawn by the mini-game odds: a forced category first, and no category twice in a
/// row when there is a choice. Customers are common ones and say nothing.
class RandomCustomersOrderFactory : public BaseCustomersOrderFactory {
public:
    using BaseCustomersOrderFactory::BaseCustomersOrderFactory;

    /// Up to count rows, in the order chosen, none twice; never none while some row is unlocked.
    std::vector<RandomOrdersCategory> GetOrdersCategories(int count) override;

protected:
    CustomerType GetCustomerType(OrdersCategory) override { return CustomerType::AnyCommon; }
    std::optional<std::string> GetCustomerQuote(const RandomOrdersCategory&) override { return std::nullopt; }
};
