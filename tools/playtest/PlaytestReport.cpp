/*
 * Folds the figures of one play into a JSON object, and provides the hash and the memory readings
 * that go into it. The report only holds plain values filled in by its owner; the mean, percentile
 * and maximum are worked out when ToJson runs. Memory is read from Linux's own accounting and
 * converted to mebibytes.
 */
#include "playtest/PlaytestReport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include "Engine/Content/Json.h"

namespace {

// Takes the nearest rank, without interpolating: for 150 values and 0.99, the ceiling of 148.5 is
// 149, so index 148, the second largest. The values are passed by copy, so sorting leaves the
// caller's frame order alone. Empty input returns early, before size() - 1 could wrap around.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    size_t index = size_t(std::ceil(fraction * double(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

// Keeps three decimals.
double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

} // namespace

std::string PlaytestReport::ToJson() const {
    JsonDocument document;
    JsonOut root = document.Out();
    root.MakeObject();
    root.Member("visits").SetInt64(visits);
    JsonOut kindsOut = root.Member("kinds");
    kindsOut.MakeObject();
    for (const auto& [name, count] : kinds)
        kindsOut.Member(name).SetInt64(count);
    JsonOut errorsOut = root.Member("errors");
    errorsOut.MakeArray();
    for (const std::string& error : errors)
        errorsOut.Append().SetString(error);
    root.Member("stuck").SetBool(stuck);
    root.Member("gameSeconds").SetDouble(Rounded(gameSeconds));
    root.Member("wallSeconds").SetDouble(Rounded(wallSeconds));
    root.Member("loadMs").SetDouble(Rounded(loadMs));
    root.Member("peakRssMb").SetDouble(Rounded(peakRssMb));
    JsonOut frames = root.Member("frameMs");
    frames.MakeObject();
    double sum = std::accumulate(frameMs.begin(), frameMs.end(), 0.0);
    frames.Member("mean").SetDouble(Rounded(frameMs.empty() ? 0.0 : sum / double(frameMs.size())));
    frames.Member("p99").SetDouble(Rounded(Percentile(frameMs, 0.99)));
    frames.Member("max").SetDouble(Rounded(frameMs.empty() ? 0.0 : *std::max_element(frameMs.begin(), frameMs.end())));
    root.Member("maxDrawCalls").SetInt64(maxDrawCalls);
    root.Member("maxTriangles").SetInt64(maxTriangles);
    JsonOut shotsOut = root.Member("shots");
    shotsOut.MakeArray();
    for (const ShotFigures& shot : shots) {
        JsonOut entry = shotsOut.Append();
        entry.MakeObject();
        entry.Member("name").SetString(shot.name);
        entry.Member("drawCalls").SetInt64(shot.drawCalls);
        entry.Member("triangles").SetInt64(shot.triangles);
    }
    JsonOut live = root.Member("liveObjects");
    live.MakeArray();
    for (size_t count : liveObjects)
        live.Append().SetUInt64(count);
    JsonOut memory = root.Member("rssMb");
    memory.MakeArray();
    for (double megabytes : rssMb)
        memory.Append().SetDouble(Rounded(megabytes));
    // Written as 16 hexadecimal digits in a string, because many JSON readers hold numbers as
    // doubles and would lose the low bits of a 64-bit value.
    root.Member("stateHash").SetString(fmt::format("{:016x}", stateHash));
    return document.Dump();
}

// The file is closed before its state is tested, so a failure while flushing the last bytes also
// returns false, as does a file that never opened.
bool PlaytestReport::Write(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << ToJson() << '\n';
    file.close();
    return bool(file);
}

// Works byte by byte, so the order of values matters, but adding data in one call or in several
// pieces gives the same result.
void StateHash::Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        _value ^= bytes[i];
        _value *= 1099511628211ull;
    }
}

// For example 1.23456 becomes 12346 steps, and 0 and -0 both become 0. The whole steps are hashed
// as eight bytes.
void StateHash::Add(float value) {
    auto steps = int64_t(std::llround(double(value) * 10000.0));
    Add(&steps, sizeof steps);
}

// Linux gives ru_maxrss in kibibytes, so one division is enough.
double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The second field of statm is the resident size in pages, hence the page size in the product.
double CurrentRssMb() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    if (!(statm >> total >> resident))
        return 0.0;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
