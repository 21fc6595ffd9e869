#pragma once

/// What only one mini-game understands about an order part (which cup gets ice, the weight to reach, the elixir to
/// brew); the mini-games derive their records from it.
class CustomersOrderAdditionalData {
public:
    virtual ~CustomersOrderAdditionalData() = default;
};
