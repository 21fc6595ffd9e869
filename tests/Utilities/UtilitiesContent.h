#pragma once

#include "Engine/Content/Resources.h"
#include "Support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

/// A world that reads its content from the fixtures beside this file.
class UtilitiesContentTest : public TestWorld {
protected:
    void SetUp() override {
        if (const char* previous = std::getenv("QUILLORY_CONTENT"))
            _previous = previous;
        const auto fixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";
        setenv("QUILLORY_CONTENT", fixtures.c_str(), 1);
    }
    void TearDown() override {
        if (_previous)
            setenv("QUILLORY_CONTENT", _previous->c_str(), 1);
        else
            unsetenv("QUILLORY_CONTENT");
        TestWorld::TearDown();
    }

private:
    std::optional<std::string> _previous;
};
