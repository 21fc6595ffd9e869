#pragma once

#include "Engine/Math/Random.h"
#include "Utilities/Array2D.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Operations over lists, arrays, sequences and dictionaries that the game calls in place of hand-written loops.
// Those that return the collection change it in place, so that calls can be chained.
namespace Quib::Extensions {

namespace impl {
template <class L>
using ElementOf = std::ranges::range_value_t<L>;

/// A filler that is a value for the collection, as opposed to a function that makes one.
template <class F, class L>
concept ValueFor = std::convertible_to<const F&, ElementOf<L>>;

inline void RequireNotNull(bool present, const char* parameter) {
    if (!present)
        throw std::invalid_argument(std::string("Value cannot be null. (Parameter '") + parameter + "')");
}
} // namespace impl

/// Clears the list, then appends `with` count times; a count of 0 or less leaves it empty.
template <class L, class V>
requires impl::ValueFor<V, L> L& InitWith(L& list, const V& with, int count) {
    list.clear();
    for (int i = 0; i < count; ++i)
        list.push_back(with);
    return list;
}
/// Clears the list, then appends with() count times, one call per element.
template <class L, class F>
requires(!impl::ValueFor<F, L> && std::invocable<F&>) L& InitWith(L& list, F&& with, int count) {
    list.clear();
    for (int i = 0; i < count; ++i)
        list.push_back(with());
    return list;
}
/// Clears the list, then appends with(i) for i = 0 ... count - 1.
template <class L, class F>
requires(!impl::ValueFor<F, L> && !std::invocable<F&> && std::invocable<F&, int>) L& InitWith(L& list, F&& with,
                                                                                              int count) {
    list.clear();
    for (int i = 0; i < count; ++i)
        list.push_back(with(i));
    return list;
}
/// As the forms with a count, with count = the list's current capacity.
template <class T, class A, class F>
std::vector<T, A>& InitWith(std::vector<T, A>& list, F&& with) {
    return InitWith(list, std::forward<F>(with), int(list.capacity()));
}

/// Sets every element to `with`.
template <std::ranges::random_access_range R, class V>
requires impl::ValueFor<V, R> R& FillWith(R& array, const V& with) {
    std::ranges::fill(array, with);
    return array;
}
/// Sets element i to with() for i = 0 upward, one call per element.
template <std::ranges::random_access_range R, class F>
requires(!impl::ValueFor<F, R> && std::invocable<F&>) R& FillWith(R& array, F&& with) {
    for (auto& element : array)
        element = with();
    return array;
}
/// Sets element i to with(i).
template <std::ranges::random_access_range R, class F>
requires(!impl::ValueFor<F, R> && !std::invocable<F&> && std::invocable<F&, int>) R& FillWith(R& array, F&& with) {
    int i = 0;
    for (auto& element : array)
        element = with(i++);
    return array;
}

/// The two-dimensional forms visit column by column: the second index outside, the first inside.
template <class T, class F>
Array2D<T>& FillWith(Array2D<T>& array, F&& with) {
    for (int b = 0; b < array.Length(1); ++b)
        for (int a = 0; a < array.Length(0); ++a) {
            if constexpr (std::is_convertible_v<const F&, T>)
                array(a, b) = with;
            else if constexpr (std::is_invocable_v<F&>)
                array(a, b) = with();
            else
                array(a, b) = with(a, b);
        }
    return array;
}

/// Resets every element to T's default value.
template <std::ranges::random_access_range R>
R& Clear(R& array) {
    std::ranges::fill(array, impl::ElementOf<R>{});
    return array;
}

/// Appends the element unless the list holds an equal one; true when it was appended.
template <class T, class A>
bool AddExclusive(std::vector<T, A>& list, const T& element) {
    if (std::ranges::find(list, element) != list.end())
        return false;
    list.push_back(element);
    return true;
}
/// AddExclusive of each element in order, so repeats inside `elements` are added once.
template <class T, class A>
void AddRangeExclusive(std::vector<T, A>& list, const std::vector<T, A>& elements) {
    if (&list == &elements)
        return;
    for (const T& element : elements)
        AddExclusive(list, element);
}
/// Inserts the element at index, clamped to 0 ... count, unless the list holds an equal one; true when inserted.
template <class T, class A>
bool InsertExclusive(std::vector<T, A>& list, int index, const T& element) {
    if (std::ranges::find(list, element) != list.end())
        return false;
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, std::ptrdiff_t(list.size()));
    list.insert(list.begin() + at, element);
    return true;
}

/// Calls the action for every element in order; an empty action does nothing.
template <std::ranges::input_range R>
void ForEach(R&& list, const std::function<void(const impl::ElementOf<R>&)>& action) {
    if (action)
        std::ranges::for_each(list, action);
}
/// Calls breakFunc for the elements in order and stops after the first one for which it returns false.
template <std::ranges::input_range R>
void ForEachCancellable(R&& list, const std::function<bool(const impl::ElementOf<R>&)>& breakFunc) {
    if (!breakFunc)
        return;
    for (const auto& element : list)
        if (!breakFunc(element))
            return;
}

/// The first index whose element equals `element`, else -1.
template <std::ranges::random_access_range R, class T>
int GetIndexOf(const R& list, const T& element) {
    auto found = std::ranges::find(list, element);
    return found == std::ranges::end(list) ? -1 : int(found - std::ranges::begin(list));
}

/// True as soon as count elements satisfy the predicate (the enumeration stops there); false when the sequence ends
/// first, and always for a count of 0 or less. An empty predicate is an argument error.
template <std::ranges::input_range R>
bool Any(R&& source, const std::function<bool(const impl::ElementOf<R>&)>& predicate, int count) {
    impl::RequireNotNull(bool(predicate), "predicate");
    if (count <= 0)
        return false;
    int matches = 0;
    for (const auto& element : source)
        if (predicate(element) && ++matches == count)
            return true;
    return false;
}

/// The list run through `times` times; nothing when times is 0 or less.
template <std::ranges::input_range R>
std::optional<std::vector<impl::ElementOf<R>>> SelfConcat(const R& list, int times) {
    if (times <= 0)
        return std::nullopt;
    std::vector<impl::ElementOf<R>> result;
    for (int i = 0; i < times; ++i)
        result.insert(result.end(), std::ranges::begin(list), std::ranges::end(list));
    return result;
}

/// The last count elements: all of them when count reaches the size, none when count is 0 or less.
template <std::ranges::forward_range R>
std::vector<impl::ElementOf<R>> TakeLast(const R& collection, int count) {
    const auto size = std::ranges::distance(collection);
    const auto skip = std::max<std::ptrdiff_t>(0, size - std::max(count, 0));
    return {std::ranges::next(std::ranges::begin(collection), skip), std::ranges::end(collection)};
}

/// A new map of converter(key, value) for every entry; a converted key met twice is an argument error.
template <class Map, class F>
auto Convert(const Map& source, F&& converter) {
    using Pair = std::invoke_result_t<F&, const typename Map::key_type&, const typename Map::mapped_type&>;
    std::map<std::remove_cvref_t<typename Pair::first_type>, std::remove_cvref_t<typename Pair::second_type>> result;
    for (const auto& [key, value] : source) {
        auto converted = converter(key, value);
        if (!result.emplace(std::move(converted.first), std::move(converted.second)).second)
            throw std::invalid_argument("An item with the same key has already been added.");
    }
    return result;
}

/// The element at an integer range draw (0, count), storing the drawn index in *selectedIdx when given; an empty
/// list is an std::out_of_range error.
template <std::ranges::random_access_range R>
const impl::ElementOf<R>& GetRandom(const R& list, int* selectedIdx = nullptr) {
    const int i = ::Random::Shared().Range(0, int(std::ranges::size(list)));
    if (selectedIdx)
        *selectedIdx = i;
    if (i < 0 || i >= int(std::ranges::size(list)))
        throw std::out_of_range(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    return std::ranges::begin(list)[i];
}

/// Up to count distinct positions of the collection in random order. With getMaxWithDuplicates exactly count
/// elements: whole copies of the collection in its own order first, then a random selection for the remainder.
template <std::ranges::input_range R>
std::vector<impl::ElementOf<R>> GetRandom(const R& collection, int count, bool getMaxWithDuplicates) {
    using T = impl::ElementOf<R>;
    if (count < 0)
        throw std::invalid_argument("count must not be negative");
    std::vector<T> result;
    result.reserve(size_t(count));
    std::vector<T> pool(std::ranges::begin(collection), std::ranges::end(collection));
    if (pool.empty())
        return result;
    if (getMaxWithDuplicates) {
        while (count > int(pool.size())) {
            result.insert(result.end(), pool.begin(), pool.end());
            count -= int(pool.size());
        }
    } else {
        count = std::min(count, int(pool.size()));
    }
    for (int i = 0; i < count; ++i) {
        T pick = pool[size_t(::Random::Shared().Range(0, int(pool.size())))];
        pool.erase(std::ranges::find(pool, pick));
        result.push_back(std::move(pick));
    }
    return result;
}

/// The element at a random position, or T's default value for an empty collection.
template <std::ranges::forward_range R>
impl::ElementOf<R> RandomOrDefault(const R& collection) {
    const auto count = int(std::ranges::distance(collection));
    if (count == 0)
        return {};
    return *std::ranges::next(std::ranges::begin(collection), ::Random::Shared().Range(0, count));
}

/// Permutes the list in place with count - 1 draws; lists of 0 or 1 element are left alone.
template <std::ranges::random_access_range R>
void Shuffle(R& list) {
    for (int k = int(std::ranges::size(list)); k > 1;) {
        const int j = ::Random::Shared().Range(0, k);
        --k;
        std::swap(std::ranges::begin(list)[k], std::ranges::begin(list)[j]);
    }
}

} // namespace Quib::Extensions
