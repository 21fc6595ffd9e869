/*
 * Turns a span into zero-padded clock text by cutting it to whole seconds and splitting those by
 * division and remainder.
 */
#include "Utilities/Extensions/TimeSpanExtensions.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace Quib::Extensions {

namespace {
/// Whole seconds of a span above zero, held within 64 bits.
int64_t WholeSeconds(std::chrono::duration<double> span) {
    const double seconds = span.count();
    // Converting a double beyond the 64-bit range is undefined, so huge spans, infinity included,
    // take the maximum.
    return seconds >= 9.2e18 ? std::numeric_limits<int64_t>::max() : int64_t(seconds);
}
} // namespace

std::string ToHHMMSS(std::chrono::duration<double> span) {
    // The negated test also catches NaN, for which a plain <= 0 would be false.
    if (!(span.count() > 0.0))
        return "00:00:00";
    const int64_t seconds = WholeSeconds(span);
    // 3725.9 seconds are cut to 3725 and read "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string ToHHMM(std::chrono::duration<double> span) {
    if (!(span.count() > 0.0))
        return "00:00";
    const int64_t seconds = WholeSeconds(span);
    return fmt::format("{:02}:{:02}", seconds / 3600, seconds / 60 % 60);
}

std::string ToMMSS(std::chrono::duration<double> span) {
    if (!(span.count() > 0.0))
        return "00:00";
    const int64_t seconds = WholeSeconds(span);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace Quib::Extensions
