/*
 * Reads the arguments, plays the game once and turns the outcome into an exit code: 2 for refused
 * arguments, 0 for help, otherwise what the play returns, or 1 on a data folder error.
 */
#include <algorithm>
#include <exception>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Engine/System/DataFolder.h"
#include "playtest/PlaytestOptions.h"
#include "playtest/PlaytestRun.h"

int main(int argc, char** argv) {
    // Skips the program's name; with argc 0 the range is simply empty.
    std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    ParsedPlaytestOptions parsed = ParsePlaytestOptions(args);
    if (parsed.help) {
        fmt::print("{}", PlaytestUsage());
        return 0;
    }
    if (!parsed.error.empty()) {
        fmt::print(stderr, "quillory-playtest: {}\n{}", parsed.error, PlaytestUsage());
        return 2;
    }
    try {
        PlaytestRun run(parsed.options);
        return run.Play();
    } catch (const DataFolderError& failure) {
        fmt::print(stderr, "quillory-playtest: {}\n", failure.what());
        return 1;
    }
}
