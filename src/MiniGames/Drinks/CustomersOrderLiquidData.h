#pragma once

#include "Data/Orders/CustomersOrderAdditionalData.h"

/// Which drink of a drinks part gets ice.
class CustomersOrderLiquidData : public CustomersOrderAdditionalData {
public:
    CustomersOrderLiquidData() = default;
    explicit CustomersOrderLiquidData(int targetItemIdx) : TargetItemIdx(targetItemIdx) {}

    /// Index into the part's target goods.
    int TargetItemIdx = 0;
};
