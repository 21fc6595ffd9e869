#pragma once

#include "Engine/Content/Json.h"

#include <optional>
#include <string>
#include <string_view>

/// A document read from outside text, or why it could not be read.
struct ParsedJson {
    std::optional<JsonDocument> document;
    std::string error;
};

/// Parses text that the player or the content left, never throwing: numbers beyond a double's range, nesting deeper
/// than MaxJsonDepth and broken text all come back as an error.
ParsedJson ParseJson(std::string_view text);
