#pragma once

#include "Data/Orders/CustomersOrderAdditionalData.h"
#include "MiniGames/Brew/ElixirType.h"

/// The elixir a VIP brewing part asks for.
class CustomersOrderBrewData : public CustomersOrderAdditionalData {
public:
    CustomersOrderBrewData() = default;
    explicit CustomersOrderBrewData(::ElixirType elixirType) : ElixirType(elixirType) {}

    ::ElixirType ElixirType = ::ElixirType::Beauty;
};
