#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

/// What the player asked for when starting the game.
struct CommandLine {
    std::optional<std::filesystem::path> dataDir;
    std::optional<glm::ivec2> windowSize; ///< pixels, width then height
    bool fullscreen = false;
    std::optional<std::uint64_t> seed;

    bool operator==(const CommandLine&) const = default;
};

/// What the program does after reading its arguments.
enum class CommandLineAction { Run, Help, Version, Fail };

/// The outcome of reading the arguments: options to run with, or the one-line reason they were refused.
struct ParsedCommandLine {
    CommandLineAction action = CommandLineAction::Run;
    CommandLine options;
    std::string error; ///< set only when action is Fail
};

/// Reads the arguments that follow the program's name. The last of a repeated option wins.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);

/// The usage text, ending with a newline.
std::string CommandLineUsage();

/// "quillory X.Y.Z", from the project's version.
std::string VersionLine();
