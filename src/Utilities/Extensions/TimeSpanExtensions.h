#pragma once

#include <chrono>
#include <string>

// Clock-style texts of time spans. The leading field is a total, so 25 hours read "25:..." and 100 hours "100:...".
namespace Quib::Extensions {

/// "HH:MM:SS"; "00:00:00" for a span that is not above zero.
std::string ToHHMMSS(std::chrono::duration<double> span);
/// "HH:MM"; "00:00" for a span that is not above zero.
std::string ToHHMM(std::chrono::duration<double> span);
/// "MM:SS"; "00:00" for a span that is not above zero.
std::string ToMMSS(std::chrono::duration<double> span);

} // namespace Quib::Extensions
