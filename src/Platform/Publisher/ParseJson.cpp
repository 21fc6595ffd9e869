#include "Platform/Publisher/ParseJson.h"

#include <exception>

ParsedJson ParseJson(std::string_view text) {
    ParsedJson parsed;
    try {
        parsed.document = JsonDocument::Parse(text, &parsed.error);
    } catch (const std::exception& error) {
        // The parser reports a number too large for a double by an exception of its own.
        parsed.document.reset();
        parsed.error = error.what();
    }
    return parsed;
}
