/*
 * Reads the application's version text at each call and returns a copy.
 */
#include "Framework/Build/EngineVersionReporter.h"

#include "Framework/Build/BuildInfo.h"

namespace ZorvTools {

std::string EngineVersionReporter::Version() const {
    return BuildInfo::ApplicationVersion();
}

} // namespace ZorvTools
