/*
 * Overrides one environment variable for as long as an object lives; overrides of the same name
 * must end in reverse order.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Sets an environment variable while it lives and puts back what was there before.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::string& value) : _name(std::move(name)) {
        // Copied before setenv can invalidate the pointer. A variable set to nothing stays
        // distinct from an unset one.
        if (const char* previous = std::getenv(_name.c_str()))
            _previous = previous;
        setenv(_name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (_previous)
            setenv(_name.c_str(), _previous->c_str(), 1);
        else
            unsetenv(_name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string _name;
    std::optional<std::string> _previous;
};
