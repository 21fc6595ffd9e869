#pragma once

#include "Utilities/Inspector/InfoBoxType.h"

#include <string>
#include <utility>

namespace Quib::Inspector {

/// A note shown above a designer field. Read by the designers' tools only.
class InfoBoxAttribute {
public:
    explicit InfoBoxAttribute(std::string message, InfoBoxType type = InfoBoxType::Info)
        : _message(std::move(message)), _type(type) {}

    const std::string& Message() const { return _message; }
    InfoBoxType Type() const { return _type; }

private:
    std::string _message;
    InfoBoxType _type;
};

} // namespace Quib::Inspector
