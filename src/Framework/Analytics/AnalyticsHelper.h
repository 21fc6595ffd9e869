#pragma once

#include "Framework/Analytics/IAnalyticsProgress.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// The game's analytics reports through the current world's publisher services. It follows the open level and its
/// stage, so that the level flow only announces starts, completions and failures, and adds the level's name and
/// number, the stage's sequence number and whether the level is a VIP one (reported as an extra level). Nothing of
/// it is saved: every run starts with no level open. Main thread only.
class AnalyticsHelper {
public:
    /// The player's progress; set at start-up. Without it no level counts as finished and no object as owned.
    static void SetProgress(std::shared_ptr<IAnalyticsProgress> progress);
    /// Answers whether the device decodes ASTC textures of a square block size in texels (4, 5, 6, 8, 10 or 12).
    static void SetAstcSupport(std::function<bool(int blockSize)> supports);

    /// Opens a level, replacing one still open; a negative level is the next ordinary level after the finished ones.
    static void TrackLevelStarted(const std::string& name, int level, bool isVip);
    /// Opens the next stage of the open level, numbered from 1; a stage still open is not closed, the number only
    /// goes on. Nothing without an open level; an empty name is logged as an error and ignored.
    static void TrackLevelStageStarted(const std::string& name);
    /// Closes the open stage as completed; with resetSequence the next stage is numbered 1 again, without it the
    /// numbers go on. Nothing without an open stage.
    static void TrackLevelStageCompleted(bool resetSequence);
    /// Closes the open stage as failed; the next stage is numbered 1. Nothing without an open stage.
    static void TrackLevelStageFailed();
    /// Completes the open stage and the open level. Nothing without an open level.
    static void TrackLevelCompleted();
    /// Fails the open stage and the open level. Nothing without an open level.
    static void TrackLevelFailed();

    /// Reports a currency change as income or outcome with the balance before it; nothing for a delta of 0, an
    /// empty placement or an unknown currency. Has the arguments of the saved balances' change event: currency
    /// index, new balance, new minus old, placement.
    static void TrackCurrencyChange(int currency, int value, int delta, const std::string& placement);
    /// Reports a bought map object, named placement + "_" + objectId, or objectId alone for an empty placement.
    static void TrackMetaObject(std::string_view objectId, std::string_view placement);
    /// Reports which ASTC block sizes the device decodes; logs a warning and reports nothing when no one answers.
    static void TrackTextureFormatSupport();
    /// Reports a wrong order in the open stage of the open level.
    static void TrackWrongOrder();

    /// The open level for log lines, such as "[5: Burgers (VIP)]"; the number is -1 when no level is open.
    static std::string LevelString();
    /// Writes "[Analytics] " and message to the log.
    static void LogMessage(std::string_view message);
};
