#pragma once

#include "Engine/Content/Resources.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

/// A world that reads its content from the fixtures beside this file.
class UtilitiesContentTest : public TestWorld {
protected:
    void SetUp() override {
        const auto fixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";
        _content.emplace("QUILLORY_CONTENT", fixtures.string());
    }
    void TearDown() override {
        _content.reset();
        TestWorld::TearDown();
    }

private:
    std::optional<ScopedEnvironment> _content;
};
