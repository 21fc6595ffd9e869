#pragma once

#include "Engine/Content/Resources.h"
#include "Support/ContentWorld.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

/// A world that reads its content from the fixtures beside this file.
class UtilitiesContentTest : public ContentWorld {
protected:
    void SetUp() override { ReadContentFrom(std::filesystem::path(__FILE__).parent_path() / "fixtures"); }
};
