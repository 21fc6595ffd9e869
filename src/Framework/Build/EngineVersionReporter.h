#pragma once

#include "Framework/Build/IVersionReporter.h"

namespace ZorvTools {

/// The engine's version. The engine is built with the game, so it carries the application's version.
class EngineVersionReporter final : public IVersionReporter {
public:
    std::string Title() const override { return "Engine"; }
    std::string Version() const override;
};

} // namespace ZorvTools
