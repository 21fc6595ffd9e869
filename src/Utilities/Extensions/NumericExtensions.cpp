/*
 * Converts, rounds, remaps and combines numbers with a defined result at the edges of the int
 * range. Floats become ints through ToInt, which has one fixed answer for unrepresentable values,
 * while the Safe functions saturate.
 */
#include "Utilities/Extensions/NumericExtensions.h"

#include <cstdint>
#include <limits>

namespace Quib::Extensions {

namespace {

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// Whole-number results here follow the game's conversion: a NaN, an infinity or a value beyond the int
// range becomes the smallest int.
int ToInt(float value) {
    // The range test is negated so that NaN, which fails both comparisons, is caught too. The
    // upper bound is exclusive because 2147483647 has no exact float.
    if (!(value >= -2147483648.0f && value < 2147483648.0f))
        return IntMin;
    return int(value);
}

int WrapMultiply(int a, int b) {
    // Unsigned multiplication wraps where signed overflow would be undefined. For RoundTo with n =
    // 0, the smallest int times 0 gives 0.
    return int(uint32_t(a) * uint32_t(b));
}

} // namespace

float Cut(float value, int tail) {
    const float scale = std::pow(10.0f, float(tail));
    return std::trunc(value * scale) / scale;
}

int RoundTo(float value, int n) {
    return WrapMultiply(n, ToInt(::Round(value / float(n))));
}

int RoundTo(int value, int n) {
    return RoundTo(float(value), n);
}

int RoundUp(float value) {
    return ToInt(std::ceil(value));
}

int RoundDown(float value) {
    return ToInt(std::trunc(value));
}

float Map(float value, float sourceFrom, float sourceTo, float destFrom, float destTo) {
    if (sourceFrom != 0.0f || destFrom != 0.0f)
        return (value - sourceFrom) / (sourceTo - sourceFrom) * (destTo - destFrom) + destFrom;
    if (value == 0.0f)
        return 0.0f;
    return destTo / sourceTo * value;
}

int SafePlus(int value, int add) {
    int sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of add tells which
    // end was passed.
    if (__builtin_add_overflow(value, add, &sum))
        return add > 0 ? IntMax : IntMin;
    return sum;
}

int SafeMinus(int value, int remove) {
    int difference = 0;
    if (__builtin_sub_overflow(value, remove, &difference))
        return remove > 0 ? IntMin : IntMax;
    return difference;
}

int SafeMultiply(int value, int multiplier) {
    const int64_t product = int64_t(value) * int64_t(multiplier);
    if (product > IntMax)
        return IntMax;
    if (product < IntMin)
        return IntMin;
    return int(product);
}

int SecondsToMilliseconds(float seconds) {
    return ToInt(seconds * 1000.0f);
}

} // namespace Quib::Extensions
