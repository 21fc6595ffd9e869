#pragma once

#include "Engine/Core/Fields.h"

#include <cstdint>
#include <vector>

/// How object prices grow past the end of the price table: for Count further progression steps, PriceStep more each.
class MetaObjectPriceStep {
public:
    static void Describe(Fields<MetaObjectPriceStep>& fields) {
        fields.Remote("_count", &MetaObjectPriceStep::_count);
        fields.Remote("_priceStep", &MetaObjectPriceStep::_priceStep);
    }

    MetaObjectPriceStep() = default;
    MetaObjectPriceStep(int32_t count, int32_t priceStep) : _count(count), _priceStep(priceStep) {}

    int32_t Count() const { return _count; }
    void SetCount(int32_t count) { _count = count; }
    int32_t PriceStep() const { return _priceStep; }
    void SetPriceStep(int32_t priceStep) { _priceStep = priceStep; }

private:
    int32_t _count = 0;
    int32_t _priceStep = 0;
};

/// The price steps of map objects in the designer's order.
using MetaObjectPriceStepsCollection = std::vector<MetaObjectPriceStep>;
