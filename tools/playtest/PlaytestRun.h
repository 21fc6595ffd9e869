#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "playtest/Hands.h"
#include "playtest/Player.h"
#include "playtest/PlaytestOptions.h"
#include "playtest/PlaytestReport.h"
#include "playtest/PlaytestView.h"

class Game;

/// What the game has shown the watcher so far, read from its reports and its scene.
struct PlaytestProgress {
    bool loaded = false; ///< the game reported that it has loaded
    int visits = 0; ///< customers' visits finished
    int steps = 0; ///< anything the game reported: each one counts as progress
    std::vector<std::string> partsSinceVisit; ///< tracking names of the order parts finished since the last visit
    int visitLevel = -1; ///< the saved level when the last visit was counted
    int visitsInEarnest = -1; ///< visits finished when the player began to play in earnest; -1 before
};

/// Follows the game's analytics lines and tells when one part of an order has been finished. The game reports
/// `level_completed` only once, after the last part; an earlier part ends with its last stage's `chunk_completed`
/// and is known as finished when the next part starts. A failed or left level finishes nothing.
class FinishedParts {
public:
    /// The tracking name of the part that this line shows to be finished, or empty.
    std::string Read(std::string_view event, std::string_view line);

private:
    std::string _part; ///< the part being played, from its start line
    bool _stageDone = false; ///< the part's latest stage has been completed
};

/// One automatic play of the real game on a stepped clock of 60 frames a second: the game gets the hands' events
/// through the window's path, the player looks after each frame, and the run ends when the visits are done, when
/// nothing has advanced for StuckSeconds of game time, or when the game quits. A random player's touches before
/// the careful one takes over are not watched for being stuck, and it must then finish one visit.
class PlaytestRun {
public:
    static constexpr double FramesPerSecond = 60.0;
    static constexpr double StuckSeconds = 120.0;
    static constexpr int ShotWidth = 540;
    static constexpr int ShotHeight = 960;

    explicit PlaytestRun(PlaytestOptions options);
    ~PlaytestRun();

    /// Plays, prints a line per visit, writes the report when asked; 0 only when the visits were finished with no
    /// error or exception logged, 1 otherwise.
    int Play();

    const PlaytestReport& Report() const { return _report; }
    const PlaytestProgress& Progress() const { return _progress; }

private:
    void Frame();
    void Observe(std::string_view event, std::string_view line);
    void Watch();
    int ListKinds();
    bool IsDone() const;
    /// Visits finished since the player began in earnest, and how many it must finish.
    int EarnestVisits() const;
    int VisitsWanted() const;
    void SaveShot(std::string_view name);
    void AddPosesToHash();
    void AddSavedStateToHash();

    PlaytestOptions _options;
    std::optional<std::filesystem::path> _temporaryFolder;
    std::filesystem::path _folder;
    std::unique_ptr<Game> _game;
    Hands _hands;
    PlaytestReport _report;
    PlaytestProgress _progress;
    FinishedParts _finishedParts;
    StateHash _hash;
    double _lastProgressAt = 0.0;
    int _lastSteps = 0;
    int _shots = 0;
    int64_t _frames = 0; ///< frames run, loading ones too
    std::string _trying = "wait for the game to load";
    std::unique_ptr<Player> _player;
    PlaytestScreen _screen = PlaytestScreen::Loading;
    int _levelUnits = 0; ///< units wanted when the level began
    bool _middleShot = false;
    std::string _pendingShot; ///< the screen to picture once it has settled
    int _pendingShotFrames = 0;
};
