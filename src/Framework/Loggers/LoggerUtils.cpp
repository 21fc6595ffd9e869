/*
 * Picks the wrapper by the number of loggers. Even a single logger is wrapped, so that what it
 * throws is caught in LoggerWrapper::PassOn.
 */
#include "Framework/Loggers/LoggerUtils.h"

#include "Framework/Loggers/LoggerWrapper.h"
#include "Framework/Loggers/MultipleLoggersWrapper.h"
#include "Framework/Loggers/StubWrapper.h"

namespace ZorvTools::Loggers {

std::shared_ptr<ILogger> LoggerUtils::GetLoggerWrapper(const std::vector<std::shared_ptr<ILogger>>& loggers,
                                                       bool createStubIfRequired) {
    if (loggers.size() == 1)
        return std::make_shared<LoggerWrapper>(loggers.front());
    if (loggers.size() > 1)
        return std::make_shared<MultipleLoggersWrapper>(loggers);
    // Just an empty list gets here; a caller passing false must expect nullptr.
    if (createStubIfRequired)
        return std::make_shared<StubWrapper>();
    return nullptr;
}

} // namespace ZorvTools::Loggers
