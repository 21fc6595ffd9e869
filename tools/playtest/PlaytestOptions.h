#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Who plays: the careful player picks rightly; the clumsy one also errs, and still finishes; the random one
/// touches at random for a while before the careful one takes over.
enum class PlayerKind { Careful, Clumsy, Random };

/// What the automatic player was asked to do.
struct PlaytestOptions {
    std::optional<std::filesystem::path> dataDir; ///< the player's folder; a new temporary one when absent
    std::optional<std::uint64_t> seed;
    int visits = 3; ///< customers' visits to finish before quitting; 0 quits once the game has loaded
    std::optional<std::string> kind; ///< an orders category name; "list" prints the shipped ones
    PlayerKind player = PlayerKind::Careful;
    std::vector<std::pair<std::string, std::string>> sets; ///< remote values, each a key and a JSON value
    double seconds = 60.0; ///< game seconds of random play before the careful player takes over
    std::optional<std::filesystem::path> shotsDir;
    std::optional<std::filesystem::path> reportFile;

    bool operator==(const PlaytestOptions&) const = default;
};

/// The outcome of reading the arguments: the options, a request for help, or the one-line reason they were refused.
struct ParsedPlaytestOptions {
    PlaytestOptions options;
    bool help = false;
    std::string error;
};

/// Reads the arguments that follow the program's name. The last of a repeated option wins; `--set` adds up.
ParsedPlaytestOptions ParsePlaytestOptions(std::span<const std::string_view> args);

/// The usage text, ending with a newline.
std::string PlaytestUsage();

/// The remote values of `--set` as one JSON object in text; empty when there are none.
std::string RemoteOverrides(const PlaytestOptions& options);
