#pragma once

#include "Data/Orders/ComplexOrder.h"

/// Makes the visits of customers.
class ICustomersOrderFactory {
public:
    virtual ~ICustomersOrderFactory() = default;

    /// A new visit for a level; its kind is left for the caller to set.
    virtual ComplexOrder CreateComplexOrder(int level) = 0;
    /// A visit of one part of the category whose goods are filled in later; throws std::invalid_argument when no
    /// order row has the category.
    virtual ComplexOrder CreateFakeOrder(OrdersCategory category) = 0;
    /// Gives a part new goods and additional data, keeping its additional goods; throws std::invalid_argument when no
    /// order row has its category.
    virtual void AlterItemsInOrder(CustomersOrder& order, int level) = 0;
};
