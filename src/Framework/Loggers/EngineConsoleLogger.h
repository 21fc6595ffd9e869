#pragma once

#include "Framework/Loggers/ILogger.h"

namespace ZorvTools::Loggers {

/// Writes to the engine log the messages at or above a level of severity.
class EngineConsoleLogger final : public ILogger {
public:
    /// Messages less severe than maxLevel are dropped.
    explicit EngineConsoleLogger(LogLevel maxLevel) : _maxLevel(maxLevel) {}

    void Log(LogLevel level, std::string_view message) override;

private:
    LogLevel _maxLevel;
};

} // namespace ZorvTools::Loggers
