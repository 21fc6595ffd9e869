#pragma once

#include "Engine/System/Log.h"

#include <any>
#include <exception>
#include <map>
#include <optional>
#include <string>

namespace Pallix {

/// Follows the host's start-up: a line per step, reports by id, and the end of the run.
class IBootstrapLogger {
public:
    using ReportMap = std::map<std::string, std::any>;

    virtual ~IBootstrapLogger() = default;
    /// Whether the host stops the logger itself after a successful run.
    virtual bool EnableAutostop() const = 0;
    virtual std::optional<ReportMap>& Reports() = 0;
    virtual void SetReports(std::optional<ReportMap> reports) = 0;
    /// The run ended; error is set when it failed.
    virtual void Stop(bool success, std::exception_ptr error = nullptr) = 0;
    virtual void Log(LogLevel level, const std::string& message) = 0;
};

} // namespace Pallix
