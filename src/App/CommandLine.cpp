/*
 * Turns the program's arguments into options and an action, or into a one-line reason for refusing
 * them. ParseCommandLine walks the arguments once, splits off or fetches each option's value, then
 * acts on the option's name. The first bad argument ends the reading, and conflicts between
 * options are judged only after the loop, so their order does not matter.
 */
#include "App/CommandLine.h"

#include <limits>

#include <fmt/format.h>

#include "App/ParseNumber.h"

namespace {

constexpr int MaxWindowSide = 16384;

// The options are left at their defaults, so nothing read before the error reaches the caller.
ParsedCommandLine Fail(std::string error) {
    return {.action = CommandLineAction::Fail, .error = std::move(error)};
}

// Splits at the first lower-case x, so "800x600" gives 800 and 600 while "800X600" is refused.
// Both limits are inclusive.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    auto width = ParseNumber<int>(text.substr(0, x));
    auto height = ParseNumber<int>(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > MaxWindowSide || *height > MaxWindowSide)
        return std::nullopt;
    return glm::ivec2(*width, *height);
}

} // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
    ParsedCommandLine parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> value;
        // Only the first equals sign splits, so "--data-dir=/a=b" gives the folder "/a=b". An
        // empty value, as in "--window=", still counts as given and does not take the next
        // argument.
        if (auto equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        bool takesValue = arg == "--data-dir" || arg == "--window" || arg == "--seed";
        if (!takesValue && value)
            return Fail(fmt::format("option {} takes no value", arg));
        if (takesValue && !value) {
            if (i + 1 == args.size())
                return Fail(fmt::format("option {} needs a value", arg));
            // Takes the next argument as it stands, even one that begins with dashes, and steps
            // over it. From here on an option that takes a value has one, which the dereferences
            // below rely on.
            value = args[++i];
        }

        if (arg == "--help") {
            parsed.action = CommandLineAction::Help;
        } else if (arg == "--version") {
            // Help wins over version whichever comes first. Later arguments are still checked, so
            // a bad one after either of them fails.
            if (parsed.action != CommandLineAction::Help)
                parsed.action = CommandLineAction::Version;
        } else if (arg == "--fullscreen") {
            parsed.options.fullscreen = true;
        } else if (arg == "--data-dir") {
            if (value->empty())
                return Fail("option --data-dir needs a folder");
            parsed.options.dataDir = std::filesystem::path(*value);
        } else if (arg == "--window") {
            auto size = ParseWindowSize(*value);
            if (!size)
                return Fail(
                    fmt::format("bad window size '{}': expected WIDTHxHEIGHT, each 1 to {}", *value, MaxWindowSide));
            parsed.options.windowSize = size;
        } else if (arg == "--seed") {
            auto seed = ParseNumber<std::uint64_t>(*value);
            if (!seed)
                return Fail(fmt::format("bad seed '{}': expected a whole number from 0 to {}", *value,
                                        std::numeric_limits<std::uint64_t>::max()));
            parsed.options.seed = seed;
        } else {
            return Fail(fmt::format("unknown option '{}'", arg));
        }
    }
    // Only a real run is refused: a request for help or the version is answered even when both
    // options are present.
    if (parsed.options.fullscreen && parsed.options.windowSize && parsed.action == CommandLineAction::Run)
        return Fail("--window and --fullscreen cannot be used together");
    return parsed;
}

// Written by hand, so an option added to ParseCommandLine has to be added here as well.
std::string CommandLineUsage() {
    return "usage: quillory [--data-dir DIR] [--window WxH] [--fullscreen] [--seed N] [--help] [--version]\n"
           "  --data-dir DIR  keep the player's files in DIR (default $XDG_DATA_HOME/quillory)\n"
           "  --window WxH    open a window of W by H pixels (default: portrait, fitted to the desktop)\n"
           "  --fullscreen    fill the whole screen\n"
           "  --seed N        seed the random generator with N, for a repeatable run\n"
           "  --help          print this text\n"
           "  --version       print the version\n";
}

std::string VersionLine() {
    // Joined to the text by the compiler, so the build must define the macro as a string literal.
    return "quillory " QUILLORY_VERSION;
}
