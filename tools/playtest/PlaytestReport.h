#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// What one pictured frame drew, before the shadow pass.
struct ShotFigures {
    std::string name; ///< the picture's file name without its extension
    int drawCalls = 0;
    int64_t triangles = 0;
};

/// What one automatic play measured, written with `--report` as one JSON object.
struct PlaytestReport {
    int visits = 0; ///< customers' visits finished
    std::map<std::string, int> kinds; ///< finished order parts by tracking name
    std::vector<std::string> errors; ///< errors and exceptions logged, in order
    bool stuck = false;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    double loadMs = 0.0; ///< wall time from the first frame until the game reported itself loaded
    double peakRssMb = 0.0;
    std::vector<double> frameMs; ///< each frame of the game once loaded, without drawing and without the player
    int maxDrawCalls = 0;
    int64_t maxTriangles = 0;
    std::vector<ShotFigures> shots; ///< in the order they were taken; empty without pictures
    std::vector<size_t> liveObjects; ///< at the start of each visit
    std::vector<double> rssMb; ///< memory held at the start of each visit, in mebibytes
    uint64_t stateHash = 0;

    /// The object as text, frame times folded into their mean, 99th percentile and maximum.
    std::string ToJson() const;
    /// Writes ToJson and a newline; false when the file cannot be written.
    bool Write(const std::filesystem::path& path) const;
};

/// Folds values into a 64-bit hash that is the same on every run and machine.
class StateHash {
public:
    void Add(const void* data, size_t size);
    /// Rounds to a tenth of a millimetre first, so that the last bits of a float do not count.
    void Add(float value);
    uint64_t Value() const { return _value; }

private:
    uint64_t _value = 14695981039346656037ull;
};

/// The most memory the process has held, in mebibytes.
double PeakRssMb();

/// The memory the process holds now, in mebibytes; 0 where the system does not say.
double CurrentRssMb();
