/*
 * Turns draws from the engine's one shared generator into dice, vectors, colours, weighted picks
 * and spaced sets of numbers. No state is kept here, so results depend on the draws made before by
 * other callers too. Both RangeWithGaps overloads collect picks in drawing order and hand them to
 * Finish, which accepts or refuses the set and sorts it.
 */
#include "Utilities/Random.h"

#include "Engine/Core/Fields.h"
#include "Engine/Math/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

REGISTER_ENUM(Quib::SortingOrder, {"Undefined", 0}, {"Ascending", 1}, {"Descending", 2});

namespace Quib::Random {

namespace {

::Random& Generator() {
    return ::Random::Shared();
}

template <class T>
std::optional<std::vector<T>> Finish(std::vector<T> picked, int n, bool allowLessResults, SortingOrder order) {
    // An empty set is refused even with allowLessResults, so a returned vector holds at least one
    // number.
    if (picked.empty() || (int(picked.size()) < n && !allowLessResults))
        return std::nullopt;
    if (order == SortingOrder::Ascending)
        std::ranges::sort(picked);
    else if (order == SortingOrder::Descending)
        std::ranges::sort(picked, std::greater<>());
    return picked;
}

} // namespace

int ThrowDice(int d) {
    // For d = 6 a draw of 0.4 gives 2.4, cut to 2.
    return int(Generator().Value() / (1.0f / float(d)));
}

bool FlipCoin() {
    return Generator().Value() < 0.5f;
}

float Range01() {
    return Generator().Range(0.0f, 1.0f);
}

::Vector2 Vector2(float min, float max, bool sameForAllAxes) {
    const float x = Generator().Range(min, max);
    return {x, sameForAllAxes ? x : Generator().Range(min, max)};
}

::Vector2 Vector2(const ::Vector2& from, const ::Vector2& to) {
    const float x = Generator().Range(from.x, to.x);
    return {x, Generator().Range(from.y, to.y)};
}

::Vector3 Vector3(float min, float max, bool sameForAllAxes) {
    const float x = Generator().Range(min, max);
    if (sameForAllAxes)
        return {x, x, x};
    const float y = Generator().Range(min, max);
    return {x, y, Generator().Range(min, max)};
}

::Vector3 Vector3(const ::Vector3& from, const ::Vector3& to) {
    const float x = Generator().Range(from.x, to.x);
    const float y = Generator().Range(from.y, to.y);
    return {x, y, Generator().Range(from.z, to.z)};
}

::Color GetColor() {
    const float r = Generator().Value();
    const float g = Generator().Value();
    return {r, g, Generator().Value(), 1.0f};
}

::Color32 GetColor32() {
    // 256 is the excluded end, so the draw fits a byte.
    const auto r = uint8_t(Generator().Range(0, 256));
    const auto g = uint8_t(Generator().Range(0, 256));
    return {r, g, uint8_t(Generator().Range(0, 256)), 255};
}

int SelectFrom(std::span<const float> odds) {
    float total = 0.0f;
    for (float odd : odds)
        total += odd;
    const float r = Generator().Range(0.0f, total);
    float sum = 0.0f;
    // The last index is not compared but is the fallback, so rounding in the sums cannot lose the
    // pick. With odds 1, 3, 6 and r = 3.5 the sums run 1, 4, and index 1 is chosen.
    for (size_t i = 0; i + 1 < odds.size(); ++i) {
        sum += odds[i];
        if (r <= sum)
            return int(i);
    }
    return int(odds.size()) - 1;
}

int TrySelectFrom(std::span<const float> odds) {
    // Odds of 0.5 and 0.5 give index 0 about half the time, 1 a quarter, and -1 otherwise.
    for (size_t i = 0; i < odds.size(); ++i)
        if (Generator().Value() < odds[i])
            return int(i);
    return -1;
}

std::optional<std::vector<int>> RangeWithGaps(int min, int max, int n, int gap, bool allowLessResults,
                                              SortingOrder sortingOrder) {
    // Spans are measured in 64 bits so that ranges near the ends of int cannot wrap.
    const int64_t span = int64_t(max) - int64_t(min);
    // Passing is no promise of n results: 0..9 with n = 4 and gap = 3 passes, as 9 < 10, yet holds
    // at most three such numbers (0, 4, 8).
    if (span <= 0 || n <= 0 || int64_t(gap) >= span || (!allowLessResults && int64_t(n - 1) * gap >= span))
        return std::nullopt;
    std::vector<int> candidates;
    candidates.reserve(size_t(span));
    for (int64_t x = min; x < max; ++x)
        candidates.push_back(int(x));
    std::vector<int> picked;
    while (int(picked.size()) < n && !candidates.empty()) {
        const int pick = candidates[size_t(Generator().Range(0, int(candidates.size())))];
        picked.push_back(pick);
        // Removes the pick with its neighbours, so later picks need no check: 5 with gap 2 takes
        // out 3..7.
        std::erase_if(candidates, [&](int x) { return int64_t(pick) - gap <= x && x <= int64_t(pick) + gap; });
    }
    return Finish(std::move(picked), n, allowLessResults, sortingOrder);
}

std::optional<std::vector<float>> RangeWithGaps(float min, float max, int n, float gap, bool allowLessResults,
                                                SortingOrder sortingOrder) {
    if (max <= min || n <= 0 || max - min <= gap || (!allowLessResults && float(n - 1) * gap >= max - min))
        return std::nullopt;
    std::vector<float> picked;
    // The cap ends the search when early picks leave little room: in 0..10 with gap 4, a first
    // pick of 5 leaves only 0..1 and 9..10.
    for (int attempts = 0; attempts < 10 * n && int(picked.size()) < n; ++attempts) {
        const float r = Generator().Range(min, max);
        if (std::ranges::none_of(picked, [&](float v) { return std::abs(v - r) < gap; }))
            picked.push_back(r);
    }
    return Finish(std::move(picked), n, allowLessResults, sortingOrder);
}

} // namespace Quib::Random
