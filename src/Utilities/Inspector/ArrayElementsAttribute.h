#pragma once

#include <string>
#include <utility>

namespace Quib::Inspector {

/// Titles the elements of a designer array by one member of each element, between a prefix and a postfix. Read by the
/// designers' tools only.
class ArrayElementsAttribute {
public:
    explicit ArrayElementsAttribute(std::string titleVariableName, std::string prefix = {}, std::string postfix = {})
        : _titleVariableName(std::move(titleVariableName)), _prefix(std::move(prefix)), _postfix(std::move(postfix)) {}

    const std::string& TitleVariableName() const { return _titleVariableName; }
    const std::string& Prefix() const { return _prefix; }
    const std::string& Postfix() const { return _postfix; }

private:
    std::string _titleVariableName;
    std::string _prefix;
    std::string _postfix;
};

} // namespace Quib::Inspector
