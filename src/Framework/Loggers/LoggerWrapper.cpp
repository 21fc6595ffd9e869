#include "Framework/Loggers/LoggerWrapper.h"

namespace ZorvTools::Loggers {

void LoggerWrapper::Log(LogLevel level, std::string_view message) {
    PassOn(_logger.get(), level, message);
}

void LoggerWrapper::PassOn(ILogger* logger, LogLevel level, std::string_view message) {
    if (!logger)
        return;
    try {
        logger->Log(level, message);
    } catch (...) {
        // A logger that fails has nowhere to report, and must not take its caller down with it.
    }
}

} // namespace ZorvTools::Loggers
