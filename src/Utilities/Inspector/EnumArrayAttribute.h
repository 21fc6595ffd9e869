#pragma once

#include <string>
#include <typeindex>
#include <utility>

namespace Quib::Inspector {

/// Shows a designer array with one element per value of an enumeration. Read by the designers' tools only.
class EnumArrayAttribute {
public:
    explicit EnumArrayAttribute(std::type_index enumType) : _enumType(enumType) {}

    const std::type_index& EnumType() const { return _enumType; }

private:
    std::type_index _enumType;
};

} // namespace Quib::Inspector
