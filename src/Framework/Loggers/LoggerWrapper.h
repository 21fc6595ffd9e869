#pragma once

#include "Framework/Loggers/ILogger.h"

#include <memory>

namespace ZorvTools::Loggers {

/// Passes messages to one logger; a failing logger never disturbs the caller.
class LoggerWrapper final : public ILogger {
public:
    explicit LoggerWrapper(std::shared_ptr<ILogger> logger) : _logger(std::move(logger)) {}
    void Log(LogLevel level, std::string_view message) override;

    /// Passes one message on, swallowing whatever the logger throws; an empty logger hears nothing.
    static void PassOn(ILogger* logger, LogLevel level, std::string_view message);

private:
    std::shared_ptr<ILogger> _logger;
};

} // namespace ZorvTools::Loggers
