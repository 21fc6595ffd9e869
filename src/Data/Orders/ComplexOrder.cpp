/*
 * Judges and copies a whole visit by asking each of its parts in turn.
 */
#include "Data/Orders/ComplexOrder.h"

#include "Engine/Core/Fields.h"

#include <algorithm>

REGISTER_ENUM(ComplexOrder::OrderKind, {"Predefined", 0}, {"Special", 1}, {"Random", 2}, {"Vip", 3});

bool ComplexOrder::IsWrong() const {
    return std::ranges::any_of(_orders, [](const CustomersOrder& part) { return part.IsWrong(); });
}

ComplexOrder ComplexOrder::Clone() const {
    std::vector<CustomersOrder> parts;
    parts.reserve(_orders.size());
    for (const CustomersOrder& part : _orders)
        parts.push_back(part.Clone());
    // This constructor leaves the kind Predefined and the quote absent. A part without goods
    // throws before this line is reached.
    return ComplexOrder(_customer, std::move(parts));
}
