/*
 * Adds plain lines and uniquely named reports to a bootstrap logger.
 */
#include "Host/ApplicationHost/BootstrapLoggerExtensions.h"

#include "Host/Errors.h"

namespace Pallix::BootstrapLoggerExtensions {

void Log(IBootstrapLogger& logger, const std::string& message) {
    logger.Log(LogLevel::Info, message);
}

void AddReport(IBootstrapLogger& logger, const std::string& id, std::any report) {
    if (!logger.Reports())
        logger.SetReports(IBootstrapLogger::ReportMap());
    // A duplicate id leaves the earlier report in place, since emplace does not overwrite.
    if (!logger.Reports()->emplace(id, std::move(report)).second)
        throw ArgumentError("A report with the id '" + id + "' has already been added.", "id");
}

} // namespace Pallix::BootstrapLoggerExtensions
