#pragma once

#include "Framework/Loggers/ILogger.h"

namespace ZorvTools::Loggers {

/// Writes nothing; stands in where no logger was configured.
class StubWrapper final : public ILogger {
public:
    void Log(LogLevel, std::string_view) override {}
};

} // namespace ZorvTools::Loggers
