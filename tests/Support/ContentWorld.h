#pragma once

#include "Support/ScopedEnvironment.h"
#include "Support/TestWorld.h"

#include <filesystem>
#include <optional>

/// A world that reads its content from a folder of the test's choosing until the test ends.
class ContentWorld : public TestWorld {
protected:
    void ReadContentFrom(const std::filesystem::path& folder) { _content.emplace("QUILLORY_CONTENT", folder.string()); }
    void TearDown() override {
        _content.reset();
        TestWorld::TearDown();
    }

private:
    std::optional<ScopedEnvironment> _content;
};
