#pragma once

#include "Engine/Core/Fields.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Quib::Inspector {

/// Offers fixed texts, or the texts a type's registered source gives, as the choices of a designer text field. Read by
/// the designers' tools only; a source is looked up and called when the annotation is made.
class DropdownListAttribute {
public:
    using Source = std::function<std::vector<std::string>()>;

    explicit DropdownListAttribute(std::vector<std::string> strings) : _strings(std::move(strings)) {}
    /// The texts of type's source named methodName; none, with an error logged, when there is no such source.
    DropdownListAttribute(std::type_index type, std::string_view methodName);

    const std::vector<std::string>& Strings() const { return _strings; }

    /// Makes source known under type and methodName; used by REGISTER_DROPDOWN_SOURCE.
    static bool RegisterSource(std::type_index type, std::string methodName, Source source);

private:
    std::vector<std::string> _strings;
};

} // namespace Quib::Inspector

/// REGISTER_DROPDOWN_SOURCE(ShopSettings, GetSkinNames) in one source file, for a static method giving texts.
#define REGISTER_DROPDOWN_SOURCE(Type, Method)                                                                         \
    static const bool QY_CONCAT(dropdownSourceRegistration, __LINE__) =                                                \
        Quib::Inspector::DropdownListAttribute::RegisterSource(typeid(Type), #Method, [] { return Type::Method(); })
