#pragma once

#include "Engine/Core/Fields.h"
#include "Host/Errors.h"

#include <string_view>

namespace Pallix::InteropServices::JsonRpcUtils {

/// A JSON object read into a new T field by field by name; an empty text gives T's default value. Throws
/// ArgumentError ("json") for text that is not JSON or does not fit T.
template <Described T>
T DeserializeJsonObject(std::string_view json) {
    T value{};
    if (json.empty())
        return value;
    std::string error = FromJson(value, json);
    if (!error.empty())
        throw ArgumentError("The JSON text cannot be read: " + error, "json");
    return value;
}

} // namespace Pallix::InteropServices::JsonRpcUtils
