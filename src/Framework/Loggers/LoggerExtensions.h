#pragma once

#include "Framework/Loggers/ExceptionData.h"
#include "Framework/Loggers/ILogger.h"

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace ZorvTools::Loggers {

/// The key under which an exception's data table holds the LogLevel it is to be logged at.
inline constexpr std::string_view LogLevelDataKey = "ZT_LogLevel";

/// The exception's type and message, as its full text in log messages.
std::string FullText(const std::exception& exception);

void LogError(ILogger& logger, std::string_view message);
void LogError(ILogger& logger, const std::exception& exception);
/// "message\nfull text of exception".
void LogError(ILogger& logger, std::string_view message, const std::exception& exception);
void LogWarning(ILogger& logger, std::string_view message);
void LogWarning(ILogger& logger, std::string_view message, const std::exception& exception);
void LogInfo(ILogger& logger, std::string_view message);
void LogDebug(ILogger& logger, std::string_view message);
/// At the level the exception is marked with, else at defaultLogLevel.
void LogException(ILogger& logger, std::string_view message, const std::exception& exception, LogLevel defaultLogLevel);
void LogException(ILogger& logger, const std::exception& exception, LogLevel defaultLogLevel);

/// The level stored in the exception's data table, else defaultLogLevel.
LogLevel GetLogLevel(const std::exception& exception, LogLevel defaultLogLevel);

/// Marks the exception to be logged at logLevel, replacing an earlier mark, and gives it back to be thrown:
/// `throw SetLogLevel(std::runtime_error("..."), LogLevel::Warning);`. An exception without a data table comes
/// back as WithData<E>, still caught as an E.
template <class E>
requires std::is_base_of_v<std::exception, std::remove_cvref_t<E>>
auto SetLogLevel(E&& exception, LogLevel logLevel) {
    using Plain = std::remove_cvref_t<E>;
    if constexpr (std::is_base_of_v<ExceptionData, Plain>) {
        Plain marked(std::forward<E>(exception));
        marked.Data()[std::string(LogLevelDataKey)] = logLevel;
        return marked;
    } else {
        WithData<Plain> marked(std::forward<E>(exception));
        marked.Data()[std::string(LogLevelDataKey)] = logLevel;
        return marked;
    }
}

} // namespace ZorvTools::Loggers
