#pragma once

#include "Utilities/Inspector/EnumArrayAttribute.h"

#include <string>
#include <utility>

namespace Quib::Inspector {

/// An array with one weight per value of an enumeration, whose total is the named member. Read by the designers'
/// tools only.
class EnumArrayOddsAttribute : public EnumArrayAttribute {
public:
    EnumArrayOddsAttribute(std::type_index enumType, std::string totalWeightProperty)
        : EnumArrayAttribute(enumType), _totalWeightProperty(std::move(totalWeightProperty)) {}

    const std::string& TotalWeightProperty() const { return _totalWeightProperty; }

private:
    std::string _totalWeightProperty;
};

} // namespace Quib::Inspector
