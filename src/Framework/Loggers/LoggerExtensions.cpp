/*
 * Formats exceptions as text and sends messages to a logger at a fixed level or, through
 * LogException, at the level the exception carries. SetLogLevel stores that level in the
 * exception's data table and GetLogLevel reads it back under the same key.
 */
#include "Framework/Loggers/LoggerExtensions.h"

#include "Engine/Core/Object.h"

#include <fmt/format.h>

namespace ZorvTools::Loggers {

namespace {

std::string WithException(std::string_view message, const std::exception& exception) {
    return fmt::format("{}\n{}", message, FullText(exception));
}

} // namespace

std::string FullText(const std::exception& exception) {
    // typeid sees the object's own type through the reference, so a std::runtime_error passed as
    // std::exception is still named as one; an exception wrapped by SetLogLevel is named as its
    // WithData type.
    return fmt::format("{}: {}", TypeName(typeid(exception)), exception.what());
}

void LogError(ILogger& logger, std::string_view message) {
    logger.Log(LogLevel::Error, message);
}

void LogError(ILogger& logger, const std::exception& exception) {
    logger.Log(LogLevel::Error, FullText(exception));
}

void LogError(ILogger& logger, std::string_view message, const std::exception& exception) {
    logger.Log(LogLevel::Error, WithException(message, exception));
}

void LogWarning(ILogger& logger, std::string_view message) {
    logger.Log(LogLevel::Warning, message);
}

void LogWarning(ILogger& logger, std::string_view message, const std::exception& exception) {
    logger.Log(LogLevel::Warning, WithException(message, exception));
}

void LogInfo(ILogger& logger, std::string_view message) {
    logger.Log(LogLevel::Information, message);
}

void LogDebug(ILogger& logger, std::string_view message) {
    logger.Log(LogLevel::Debug, message);
}

void LogException(ILogger& logger, std::string_view message, const std::exception& exception,
                  LogLevel defaultLogLevel) {
    logger.Log(GetLogLevel(exception, defaultLogLevel), WithException(message, exception));
}

void LogException(ILogger& logger, const std::exception& exception, LogLevel defaultLogLevel) {
    logger.Log(GetLogLevel(exception, defaultLogLevel), FullText(exception));
}

LogLevel GetLogLevel(const std::exception& exception, LogLevel defaultLogLevel) {
    // A cross-cast: std::exception and ExceptionData are unrelated, but the object may derive from
    // both. Null means it carries no table.
    const auto* data = dynamic_cast<const ExceptionData*>(&exception);
    if (!data)
        return defaultLogLevel;
    auto found = data->Data().find(std::string(LogLevelDataKey));
    if (found == data->Data().end())
        return defaultLogLevel;
    // The pointer form of any_cast gives null instead of throwing when the entry holds another
    // type, such as a plain int.
    if (const LogLevel* level = std::any_cast<LogLevel>(&found->second))
        return *level;
    return defaultLogLevel;
}

} // namespace ZorvTools::Loggers
