/*
 * Keeps a registry of text sources keyed by type and method name, which the constructor reads to
 * fill its choices.
 */
#include "Utilities/Inspector/DropdownListAttribute.h"

#include "Engine/System/Log.h"

#include <map>
#include <utility>

namespace Quib::Inspector {

namespace {
// Filled from static initialisers, so it is not reset with a run.
std::map<std::pair<std::type_index, std::string>, DropdownListAttribute::Source, std::less<>>& Sources() {
    // Built on first use, so registrations from other source files' static initialisers find a
    // constructed map whatever their order.
    static std::map<std::pair<std::type_index, std::string>, DropdownListAttribute::Source, std::less<>> sources;
    return sources;
}
} // namespace

DropdownListAttribute::DropdownListAttribute(std::type_index type, std::string_view methodName) {
    auto found = Sources().find(std::pair(type, std::string(methodName)));
    if (found == Sources().end()) {
        Log::Error("Dropdown List: Can't find method {} in {}", methodName, TypeName(type));
        return;
    }
    // The source runs once here; texts it would give later don't reach this attribute.
    _strings = found->second();
}

bool DropdownListAttribute::RegisterSource(std::type_index type, std::string methodName, Source source) {
    // Registering the same key again replaces the earlier source.
    Sources()[std::pair(type, std::move(methodName))] = std::move(source);
    return true;
}

} // namespace Quib::Inspector
