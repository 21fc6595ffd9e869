#pragma once

#include "Engine/Core/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

/// A sentence a customer may say for an order row.
struct CustomerQuote {
    std::string Text;
    /// For brewing rows the number of the elixir the sentence speaks of.
    int32_t Data = 0;

    static void Describe(Fields<CustomerQuote>& fields) {
        fields.Add("Text", &CustomerQuote::Text);
        fields.Add("Data", &CustomerQuote::Data);
    }
};

/// The sentences of one order row.
using RandomOrdersQuotes = std::vector<CustomerQuote>;
