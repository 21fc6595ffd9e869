#pragma once

#include <cstdint>

/// Who speaks a line of a conversation.
enum class MessageSource : int32_t {
    None = 0, ///< a narrator line, shown at the default place without a tail
    Seller = 1,
    Customer = 2,
};
