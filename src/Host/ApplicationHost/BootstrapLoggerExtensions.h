#pragma once

#include "Host/ApplicationHost/IBootstrapLogger.h"
#include "Host/TypeNameHelper.h"

#include <memory>

namespace Pallix::BootstrapLoggerExtensions {

/// A plain line, neither warning nor error.
void Log(IBootstrapLogger& logger, const std::string& message);
/// Adds a report under id, making the report map on first use; throws ArgumentError for an id already there.
void AddReport(IBootstrapLogger& logger, const std::string& id, std::any report);
/// Adds a shared report under its type's full name.
template <class T>
void AddReport(IBootstrapLogger& logger, std::shared_ptr<const T> report) {
    AddReport(logger, TypeNameHelper::GetTypeDisplayName(typeid(T)), std::any(std::move(report)));
}

} // namespace Pallix::BootstrapLoggerExtensions
