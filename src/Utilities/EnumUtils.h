#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Math/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

/// Conversions between enumerations whose underlying type is a 32-bit int and their values. The values of a type are
/// the ones given to REGISTER_ENUM; values kept only for old data are marked with REGISTER_OBSOLETE_ENUM_VALUES.
namespace Quib::EnumUtils {

template <class T>
concept IntEnum = std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, int32_t>;

namespace impl {
const std::vector<EnumNames::Entry>& RegisteredValues(std::type_index type);
bool IsMarkedObsolete(std::type_index type, int64_t value);
void MarkObsolete(std::type_index type, std::vector<int64_t> values);
/// The whole text as an int; throws FormatError otherwise.
int32_t ParseInt32(std::string_view text);
} // namespace impl

/// Every registered value of T, ordered by the underlying value read as an unsigned number.
template <IntEnum T>
std::vector<T> GetValues() {
    std::vector<T> values;
    for (const EnumNames::Entry& entry : impl::RegisteredValues(typeid(T)))
        values.push_back(T(entry.value));
    std::ranges::stable_sort(values, {}, [](T value) { return uint32_t(value); });
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

/// True when the value is marked as kept only for old data.
template <class T>
requires std::is_enum_v<T>
bool IsObsolete(T value) {
    return impl::IsMarkedObsolete(typeid(T), int64_t(value));
}

/// The underlying integer as decimal text.
template <IntEnum T>
std::string ToIntString(T value) {
    return std::to_string(int32_t(value));
}

/// The text read as a 32-bit int and taken as a T, defined value or not; throws FormatError on other text.
template <IntEnum T>
T ToIntEnum(std::string_view value) {
    return T(impl::ParseInt32(value));
}

/// True and result set when the text is a 32-bit int that is a registered value of T; otherwise false and result set
/// to defaultValue.
template <IntEnum T>
bool TryParseToIntEnum(std::string_view value, T& result, T defaultValue = T{}) {
    if (std::optional<int32_t> number = ::ParseInt(value))
        for (const EnumNames::Entry& entry : impl::RegisteredValues(typeid(T)))
            if (entry.value == *number) {
                result = T(*number);
                return true;
            }
    result = defaultValue;
    return false;
}

} // namespace Quib::EnumUtils

/// REGISTER_OBSOLETE_ENUM_VALUES(Item::Category, Item::Category::Old, ...) in one source file, beside REGISTER_ENUM.
#define REGISTER_OBSOLETE_ENUM_VALUES(Type, ...)                                                                       \
    static const bool QY_CONCAT(obsoleteEnumRegistration, __LINE__) =                                                  \
        (Quib::EnumUtils::impl::MarkObsolete(typeid(Type),                                                             \
                                             [] {                                                                      \
                                                 std::vector<int64_t> values;                                          \
                                                 for (Type value : {__VA_ARGS__})                                      \
                                                     values.push_back(int64_t(value));                                 \
                                                 return values;                                                        \
                                             }()),                                                                     \
         true)
