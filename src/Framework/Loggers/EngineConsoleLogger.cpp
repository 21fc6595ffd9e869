/*
 * Drops messages less severe than the configured maximum and folds the framework's five levels
 * into the engine log's Error, Warning and Info calls.
 */
#include "Framework/Loggers/EngineConsoleLogger.h"

#include "Engine/System/Log.h"

namespace ZorvTools::Loggers {

namespace {

std::string_view LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Exception:
        return "Exception";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Information:
        return "Information";
    case LogLevel::Debug:
        return "Debug";
    }
    return {};
}

} // namespace

void EngineConsoleLogger::Log(LogLevel level, std::string_view message) {
    // Lower numbers are more severe: with a maximum of Warning (2), Error (1) passes and
    // Information (3) stops here.
    if (int(level) > int(_maxLevel))
        return;
    switch (level) {
    case LogLevel::Exception:
        ::Log::Error("[EXCEPTION] {}", message);
        break;
    case LogLevel::Error:
        ::Log::Error("{}", message);
        break;
    case LogLevel::Warning:
        ::Log::Warning("{}", message);
        break;
    case LogLevel::Information:
        ::Log::Info("{}", message);
        break;
    default: {
        // Debug goes out as Info with a [Debug] prefix; a value outside the enum has no name, so
        // its number is printed.
        std::string_view name = LevelName(level);
        if (name.empty())
            ::Log::Info("[{}] {}", int(level), message);
        else
            ::Log::Info("[{}] {}", name, message);
        break;
    }
    }
}

} // namespace ZorvTools::Loggers
