#include "Utilities/MinMaxInt.h"

#include "Engine/Math/Random.h"

#include <cstdint>
#include <limits>

namespace Quib {

namespace {
int WrapMultiply(int a, int b) {
    return int(uint32_t(a) * uint32_t(b));
}
int WrapAdd(int a, int b) {
    return int(uint32_t(a) + uint32_t(b));
}
int Divide(int a, int n) {
    if (n == -1)
        return WrapMultiply(a, -1);
    return a / n;
}
} // namespace

void MinMaxInt::Describe(Fields<MinMaxInt>& fields) {
    fields.Add("Min", &MinMaxInt::Min);
    fields.Add("Max", &MinMaxInt::Max);
}

int MinMaxInt::GetRandomBetween() const {
    // Max + 1 would wrap at the top of the int range; that end is then left out rather than drawn from below Min.
    return ::Random::Shared().Range(Min, Max == std::numeric_limits<int>::max() ? Max : Max + 1);
}

MinMaxInt operator*(MinMaxInt range, int n) {
    return {WrapMultiply(range.Min, n), WrapMultiply(range.Max, n)};
}

MinMaxInt operator/(MinMaxInt range, int n) {
    if (n == 0)
        return {0, 0};
    return {Divide(range.Min, n), Divide(range.Max, n)};
}

MinMaxInt operator+(MinMaxInt a, MinMaxInt b) {
    return {WrapAdd(a.Min, b.Min), WrapAdd(a.Max, b.Max)};
}

} // namespace Quib
