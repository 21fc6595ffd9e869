#pragma once

#include "Framework/Loggers/ILogger.h"

#include <memory>
#include <vector>

namespace ZorvTools::Loggers {

/// Passes messages to each of its loggers in order; a failing one is skipped and the others still hear them.
class MultipleLoggersWrapper final : public ILogger {
public:
    explicit MultipleLoggersWrapper(std::vector<std::shared_ptr<ILogger>> loggers) : _loggers(std::move(loggers)) {}
    void Log(LogLevel level, std::string_view message) override;

private:
    std::vector<std::shared_ptr<ILogger>> _loggers;
};

} // namespace ZorvTools::Loggers
