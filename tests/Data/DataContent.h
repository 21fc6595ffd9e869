#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

/// Points the run's content at tests/Data/fixtures while it lives; make it before the first resource is read.
class DataContent {
public:
    DataContent() {
        if (const char* previous = std::getenv("QUILLORY_CONTENT"))
            _previous = previous;
        setenv("QUILLORY_CONTENT", (std::filesystem::path(__FILE__).parent_path() / "fixtures").c_str(), 1);
    }
    ~DataContent() {
        if (_previous)
            setenv("QUILLORY_CONTENT", _previous->c_str(), 1);
        else
            unsetenv("QUILLORY_CONTENT");
    }
    DataContent(const DataContent&) = delete;
    DataContent& operator=(const DataContent&) = delete;

private:
    std::optional<std::string> _previous;
};
