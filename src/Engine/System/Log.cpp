#include "Engine/System/Log.h"

#include <cstdio>

void Log::Exception(const std::exception& error, std::string_view context) {
    Write(Level::Exception, fmt::format("{}: {}", context, error.what()));
}

void Log::Write(Level level, std::string text) {
    if (level != Level::Info)
        std::fprintf(stderr, "%s\n", text.c_str());
}
