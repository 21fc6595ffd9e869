#pragma once

#include <cstdint>

/// What a factory does with the products handed back to it.
enum class FactoryPoolType : int32_t {
    Default = 0, ///< keeps them for the next request
    Unloadable = 1, ///< keeps them, and lists them to be thrown away on request
    Disabled = 2, ///< destroys them
};
