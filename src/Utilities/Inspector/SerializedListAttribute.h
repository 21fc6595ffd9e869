#pragma once

#include <string>
#include <typeindex>
#include <utility>

namespace Quib::Inspector {

/// Offers the texts of a list asset type as the choices of a designer text field. Read by the designers' tools only.
class SerializedListAttribute {
public:
    explicit SerializedListAttribute(std::type_index listType, bool noneField = true)
        : _listType(listType), _noneField(noneField) {}

    const std::type_index& ListType() const { return _listType; }
    bool NoneField() const { return _noneField; }

private:
    std::type_index _listType;
    bool _noneField;
};

} // namespace Quib::Inspector
