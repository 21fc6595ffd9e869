#pragma once

#include "Data/Orders/CustomersOrderAdditionalData.h"

/// The weight a scales part asks for.
class CustomersOrderWeightData : public CustomersOrderAdditionalData {
public:
    CustomersOrderWeightData() = default;
    explicit CustomersOrderWeightData(float targetWeight) : TargetWeight(targetWeight) {}

    /// In the scale's units, cut to one decimal place.
    float TargetWeight = 0;
};
