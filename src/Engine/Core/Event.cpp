/*
 * Logs the exceptions that Event::Raise catches, keeping the logger out of the header.
 */
#include "Engine/Core/Event.h"

#include "Engine/System/Log.h"

void detail::ReportHandlerFailure(const std::exception& error, const char* where) {
    Log::Exception(error, where);
}
