#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace Pallix::ApplicationHost {

/// How long the start-up took, from the application's start to the end of the run, and how long each service's
/// actions took together.
class BootstrapTimeReport {
public:
    using Duration = std::chrono::duration<double>;

    /// Measures real time between starts and stops; several runs add up.
    class Stopwatch {
    public:
        void Start();
        void Stop();
        Duration Elapsed() const;
        bool IsRunning() const { return _running; }

    private:
        std::chrono::steady_clock::time_point _started;
        Duration _elapsed{0};
        bool _running = false;
    };

    /// Reads the time since the application started and starts the total.
    void Start();
    /// Sets the results; Services only when some service was timed.
    void Stop();
    /// The stopwatch of a service, made on first use.
    Stopwatch& ServiceStopwatch(const std::string& serviceName);

    Duration TotalTime() const { return _totalTime; }
    const std::optional<std::map<std::string, Duration>>& Services() const { return _services; }
    /// Seconds since the application started, read at Start.
    float StartOffset() const { return _startOffset; }

private:
    Stopwatch _total;
    float _startOffset = 0;
    std::map<std::string, Stopwatch> _stopwatches;
    Duration _totalTime{0};
    std::optional<std::map<std::string, Duration>> _services;
};

} // namespace Pallix::ApplicationHost
