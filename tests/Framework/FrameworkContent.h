#pragma once

#include "Support/ScopedEnvironment.h"

#include <filesystem>

/// Points the run's content at tests/Framework/fixtures while it lives; make it before the first resource is read.
class FrameworkContent {
public:
    FrameworkContent()
        : _content("QUILLORY_CONTENT", (std::filesystem::path(__FILE__).parent_path() / "fixtures").string()) {}

private:
    ScopedEnvironment _content;
};
