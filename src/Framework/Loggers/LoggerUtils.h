#pragma once

#include "Framework/Loggers/ILogger.h"

#include <memory>
#include <vector>

namespace ZorvTools::Loggers {

class LoggerUtils {
public:
    /// One logger: a wrapper over it; several: a wrapper over all of them in order; none: a stub when
    /// createStubIfRequired, else nullptr.
    static std::shared_ptr<ILogger> GetLoggerWrapper(const std::vector<std::shared_ptr<ILogger>>& loggers,
                                                     bool createStubIfRequired);
};

} // namespace ZorvTools::Loggers
