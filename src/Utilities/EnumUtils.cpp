/*
 * Backs the enumeration templates with lookups keyed by type: registered values come from the
 * engine's name table, obsolete marks from a set held here. MarkObsolete fills that set during
 * static initialisation, and IsMarkedObsolete reads it.
 */
#include "Utilities/EnumUtils.h"

#include "Engine/Math/FormatError.h"
#include "Engine/Math/Numbers.h"

#include <set>
#include <stdexcept>
#include <utility>

namespace Quib::EnumUtils::impl {

namespace {
// Filled from static initialisers, like the engine's enumeration names, so it is not reset with a run.
std::set<std::pair<std::type_index, int64_t>>& ObsoleteValues() {
    // Built on first use, so a registration in another source file can run before this file's own
    // statics.
    static std::set<std::pair<std::type_index, int64_t>> values;
    return values;
}
} // namespace

const std::vector<EnumNames::Entry>& RegisteredValues(std::type_index type) {
    if (const std::vector<EnumNames::Entry>* entries = EnumNames::Find(type))
        return *entries;
    throw std::logic_error("the enumeration " + TypeName(type) + " has no registered values");
}

bool IsMarkedObsolete(std::type_index type, int64_t value) {
    return ObsoleteValues().contains({type, value});
}

void MarkObsolete(std::type_index type, std::vector<int64_t> values) {
    // The set ignores duplicates, so marking a value twice leaves one entry.
    for (int64_t value : values)
        ObsoleteValues().insert({type, value});
}

int32_t ParseInt32(std::string_view text) {
    if (std::optional<int> number = ParseInt(text))
        return *number;
    throw FormatError("\"" + std::string(text) + "\" is not a whole number in the int range");
}

} // namespace Quib::EnumUtils::impl
