/*
 * Times a start-up run with one total stopwatch and one for each service name, and turns the
 * readings into results at Stop.
 */
#include "Host/ApplicationHost/BootstrapTimeReport.h"

#include "Engine/Scene/World.h"

namespace Pallix::ApplicationHost {

void BootstrapTimeReport::Stopwatch::Start() {
    if (_running)
        return;
    _started = std::chrono::steady_clock::now();
    _running = true;
}

void BootstrapTimeReport::Stopwatch::Stop() {
    if (!_running)
        return;
    _elapsed += std::chrono::steady_clock::now() - _started;
    _running = false;
}

BootstrapTimeReport::Duration BootstrapTimeReport::Stopwatch::Elapsed() const {
    if (!_running)
        return _elapsed;
    return _elapsed + Duration(std::chrono::steady_clock::now() - _started);
}

void BootstrapTimeReport::Start() {
    _total = Stopwatch();
    _stopwatches.clear();
    _startOffset = World::Exists() ? static_cast<float>(World::Current().RealTime()) : 0.0f;
    _total.Start();
}

void BootstrapTimeReport::Stop() {
    _total.Stop();
    // Time before Start counts too: an offset of 2 s and a measured 3 s give 5 s.
    _totalTime = _total.Elapsed() + Duration(_startOffset);
    if (_stopwatches.empty())
        return;
    std::map<std::string, Duration> services;
    for (auto& [name, stopwatch] : _stopwatches) {
        // A step that failed has left its stopwatch running; it is stopped here and counts up to
        // now.
        stopwatch.Stop();
        services.emplace(name, stopwatch.Elapsed());
    }
    _services = std::move(services);
    _stopwatches.clear();
}

BootstrapTimeReport::Stopwatch& BootstrapTimeReport::ServiceStopwatch(const std::string& serviceName) {
    // Map entries do not move when others are added, so the run can keep a pointer to one while it
    // awaits a step.
    return _stopwatches[serviceName];
}

} // namespace Pallix::ApplicationHost
