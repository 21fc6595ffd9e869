#pragma once

#include <cstdint>

/// The insects that wander on a table.
class InsectsTableModule {
public:
    enum class InsectType : int32_t {
        Random = 0,
        Cockroaches = 1,
        Spiders = 2,
    };
};
