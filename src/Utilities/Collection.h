#pragma once

#include <ranges>

namespace Quib::Collection {

/// True when there is no collection or it holds no element.
template <std::ranges::range R>
bool IsNullOrEmpty(const R* collection) {
    return !collection || std::ranges::begin(*collection) == std::ranges::end(*collection);
}
/// True when the collection holds no element; only the first one is asked for.
template <std::ranges::range R>
bool IsNullOrEmpty(const R& collection) {
    return std::ranges::begin(collection) == std::ranges::end(collection);
}

} // namespace Quib::Collection
