/*
 * Sends one message to several loggers through LoggerWrapper::PassOn, which catches exceptions per
 * logger and skips null entries.
 */
#include "Framework/Loggers/MultipleLoggersWrapper.h"

#include "Framework/Loggers/LoggerWrapper.h"

namespace ZorvTools::Loggers {

void MultipleLoggersWrapper::Log(LogLevel level, std::string_view message) {
    for (auto& logger : _loggers)
        LoggerWrapper::PassOn(logger.get(), level, message);
}

} // namespace ZorvTools::Loggers
