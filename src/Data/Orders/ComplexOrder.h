#pragma once

#include "Data/CustomerType.h"
#include "Data/Orders/CustomersOrder.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

/// One customer's visit to the counter: who comes and the parts, played in order.
class ComplexOrder {
public:
    /// Which factory made the visit; set by the order lookup of a level.
    enum class OrderKind : int32_t {
        Predefined = 0,
        Special = 1,
        Random = 2,
        Vip = 3,
    };

    ComplexOrder() = default;
    explicit ComplexOrder(CustomerType customer) : _customer(customer) {}
    ComplexOrder(CustomerType customer, std::vector<CustomersOrder> orders)
        : _customer(customer), _orders(std::move(orders)) {}

    CustomerType Customer() const { return _customer; }
    /// The parts; the list is fixed, the parts themselves change as the menu board and the mini-games judge them.
    std::span<CustomersOrder> Orders() { return _orders; }
    std::span<const CustomersOrder> Orders() const { return _orders; }
    OrderKind Kind() const { return _kind; }
    void SetKind(OrderKind kind) { _kind = kind; }
    /// What the customer says; only VIP visits have a sentence.
    const std::optional<std::string>& Quote() const { return _quote; }
    void SetQuote(std::optional<std::string> quote) { _quote = std::move(quote); }

    /// Whether any part went wrong; a visit without parts has none.
    bool IsWrong() const;
    bool IsVip() const { return _kind == OrderKind::Vip; }

    /// The same customer and a clone of every part; kind and quote start afresh.
    ComplexOrder Clone() const;

private:
    CustomerType _customer = CustomerType::Any;
    std::vector<CustomersOrder> _orders;
    OrderKind _kind = OrderKind::Predefined;
    std::optional<std::string> _quote;
};
