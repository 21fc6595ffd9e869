/*
 * Turns the command line into one action, then prints and exits or plays the game in a window.
 * Each pass of the loop handles events, runs a frame, swaps the window and lets the pacer measure
 * the next delta. The process returns 0 after help, version or a normal quit, 1 when the folder,
 * content or window fails, and 2 for a bad command line.
 */
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "App/CommandLine.h"
#include "App/Game.h"
#include "Engine/Content/ContentError.h"
#include "Engine/System/FramePacer.h"
#include "Engine/System/Window.h"

namespace {

constexpr double FramesPerSecond = 60.0;

std::atomic<bool> quitSignalled{false};
// The flag is written inside a signal handler, where only lock-free atomics may be used, so other
// platforms fail to build.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void RequestQuit(int) {
    quitSignalled.store(true);
}

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = RequestQuit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int Run(const CommandLine& options) {
    std::optional<Game> game;
    try {
        game.emplace(GameOptions{.dataDir = options.dataDir, .seed = options.seed});
    } catch (const DataFolderError& failure) {
        fmt::print(stderr, "quillory: {}\n", failure.what());
        return 1;
    } catch (const ContentError& failure) {
        fmt::print(stderr, "quillory: {}\n", failure.what());
        return 1;
    }

    // Until this point a signal keeps its default effect; from here on it only sets the flag, and
    // the loop ends before its next frame so that Quit still runs.
    InstallQuitSignals();
    std::optional<Window> window;
    try {
        window.emplace(WindowOptions{.size = options.windowSize, .fullscreen = options.fullscreen});
    } catch (const std::exception& failure) {
        fmt::print(stderr, "quillory: {}\n", failure.what());
        return 1;
    }

    game->AttachWindow(*window);
    FramePacer pacer(FramesPerSecond);
    // No frame has been timed yet, so the first one gets the nominal 1/60 s, about 0.0167.
    double delta = 1.0 / FramesPerSecond;
    while (!game->WantsToQuit() && !quitSignalled.load()) {
        game->HandleEvents(window->PumpEvents());
        game->RunFrame(delta);
        window->Swap();
        delta = pacer.Pace();
    }
    game->Quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Skips the program name; with argc 0 the range is empty instead of starting past its end.
    std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    ParsedCommandLine parsed = ParseCommandLine(args);
    switch (parsed.action) {
    case CommandLineAction::Help:
        fmt::print("{}", CommandLineUsage());
        return 0;
    case CommandLineAction::Version:
        fmt::print("{}\n", VersionLine());
        return 0;
    case CommandLineAction::Fail:
        fmt::print(stderr, "quillory: {}\n{}", parsed.error, CommandLineUsage());
        return 2;
    case CommandLineAction::Run:
        break;
    }
    return Run(parsed.options);
}
