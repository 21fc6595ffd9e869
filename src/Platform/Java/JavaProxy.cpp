/*
 * Tells which kind a bridge value has, for the argument check, and writes values out as text.
 */
#include "Platform/Java/JavaProxy.h"

#include <fmt/format.h>

std::optional<JavaKind> KindOf(const JavaValue& value) {
    // The cases are positions in JavaValue's list of types, so a change to that order must be made
    // here too. Position 0, the empty value, falls to the default.
    switch (value.index()) {
    case 1:
        return JavaKind::Boolean;
    case 2:
        return JavaKind::Int;
    case 3:
        return JavaKind::Long;
    case 4:
        return JavaKind::String;
    case 5:
        return JavaKind::Proxy;
    default:
        return std::nullopt;
    }
}

std::string ToText(const JavaValue& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const std::int32_t* number = std::get_if<std::int32_t>(&value))
        return fmt::format("{}", *number);
    // The suffix tells a long from an int: 35L against 35.
    if (const std::int64_t* number = std::get_if<std::int64_t>(&value))
        return fmt::format("{}L", *number);
    if (const std::string* text = std::get_if<std::string>(&value))
        return fmt::format("\"{}\"", *text);
    if (const Ref<JavaProxy>* proxy = std::get_if<Ref<JavaProxy>>(&value))
        return *proxy ? fmt::format("<{}>", (*proxy)->InterfaceName()) : "null";
    return "void";
}
