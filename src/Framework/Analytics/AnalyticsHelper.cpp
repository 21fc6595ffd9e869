/*
 * Turns level, stage, currency and item announcements into publisher events, with the open level
 * and stage kept in one shared state record. A level has to be started before its stages, and
 * completions and failures are dropped when nothing is open. Ending a level ends its stage first
 * and then clears the level number, so a repeated call reports nothing. VIP levels take a separate
 * route of extra-level calls and custom events.
 */
#include "Framework/Analytics/AnalyticsHelper.h"

#include "Engine/Core/RunState.h"
#include "Engine/System/Log.h"
#include "Platform/Publisher/VexoKitAnalyticsHelper.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include <fmt/format.h>

namespace {

// Indices of the saved currency balances.
constexpr int BucksCurrency = 0;
constexpr int TicketsCurrency = 1;

/// How the publisher counts an item paid for with soft currency.
constexpr int SoftCurrencySource = 2;

// The checks test for any negative number rather than for this value, so level 0 counts as an open
// level.
constexpr int NoLevel = -1;
constexpr int NoStage = -1;

struct AstcFormat {
    int blockSize;
    std::string_view name;
};
// Supported names are reported in the order of this table.
constexpr std::array<AstcFormat, 6> AstcFormats = {{
    {4, "ASTC_4x4"},
    {5, "ASTC_5x5"},
    {6, "ASTC_6x6"},
    {8, "ASTC_8x8"},
    {10, "ASTC_10x10"},
    {12, "ASTC_12x12"},
}};

struct AnalyticsState {
    int _level = NoLevel;
    int _stage = NoStage;
    bool _isVipLevel = false;
    std::string _name;
    std::string _stageName;
    std::shared_ptr<IAnalyticsProgress> progress;
    std::function<bool(int)> astcSupport;
};

AnalyticsState& State() {
    static RunStatic<AnalyticsState> state;
    return *state;
}

// Balances are computed in 64 bits but these reports take an int. An amount of 3,000,000,000 is
// reported as 2,147,483,647; a plain cast would give an unrelated, possibly negative number.
int ToReported(std::int64_t amount) {
    return int(std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void AnalyticsHelper::SetProgress(std::shared_ptr<IAnalyticsProgress> progress) {
    State().progress = std::move(progress);
}

void AnalyticsHelper::SetAstcSupport(std::function<bool(int blockSize)> supports) {
    State().astcSupport = std::move(supports);
}

void AnalyticsHelper::TrackLevelStarted(const std::string& name, int level, bool isVip) {
    AnalyticsState& state = State();
    // With 7 ordinary levels finished, -1 becomes level 8; without a progress source it becomes
    // level 1.
    if (level < 0)
        level = (state.progress ? state.progress->CompletedCommonLevels() : 0) + 1;
    // The state is filled for VIP levels too, although their start report carries only the name:
    // the later stage and end reports depend on it.
    state._name = name;
    state._level = level;
    state._isVipLevel = isVip;
    if (isVip)
        VexoKitAnalyticsHelper::TrackExtraLevelStarted(name);
    else
        VexoKitAnalyticsHelper::TrackLevelStarted(name, level);
}

void AnalyticsHelper::TrackLevelStageStarted(const std::string& name) {
    AnalyticsState& state = State();
    if (state._level < 0)
        return;
    if (name.empty()) {
        Log::Error("Trying to log level chunk start without NAME!");
        return;
    }
    // Goes from -1 to 1 for the first stage, then to 2, 3 and so on.
    state._stage = state._stage < 0 ? 1 : state._stage + 1;
    state._stageName = name;
    if (state._isVipLevel)
        VexoKitAnalyticsHelper::TrackCustomEvent("extra_chunk_started", state._stage, 0, state._stageName);
    else
        VexoKitAnalyticsHelper::TrackChunkStarted(state._stageName, state._stage);
}

void AnalyticsHelper::TrackLevelStageCompleted(bool resetSequence) {
    AnalyticsState& state = State();
    if (state._stage < 0)
        return;
    if (state._isVipLevel)
        VexoKitAnalyticsHelper::TrackCustomEvent("extra_chunk_completed", state._stage, 0, state._stageName);
    else
        VexoKitAnalyticsHelper::TrackChunkCompleted();
    // The event above reads the number and the name, so they are cleared only after it. If stage 2
    // completes without a reset, the number stays 2 and the next start makes it 3.
    if (resetSequence) {
        state._stageName.clear();
        state._stage = NoStage;
    }
}

void AnalyticsHelper::TrackLevelStageFailed() {
    AnalyticsState& state = State();
    if (state._stage < 0)
        return;
    if (state._isVipLevel)
        VexoKitAnalyticsHelper::TrackCustomEvent("extra_chunk_failed", state._stage, 0, state._stageName);
    else
        VexoKitAnalyticsHelper::TrackChunkFailed();
    // A failure always ends the sequence, so the next stage start finds -1 and is numbered 1.
    state._stageName.clear();
    state._stage = NoStage;
}

void AnalyticsHelper::TrackLevelCompleted() {
    AnalyticsState& state = State();
    if (state._level < 0)
        return;
    // The stage must be closed while the level's state is still intact: _isVipLevel decides which
    // kind of stage event is sent, and the publisher should see the stage end before its level.
    // Without an open stage this call does nothing.
    TrackLevelStageCompleted(true);
    if (state._isVipLevel)
        VexoKitAnalyticsHelper::TrackExtraLevelCompleted(state._name, 0);
    else
        VexoKitAnalyticsHelper::TrackLevelCompleted(state._name, state._level, 0);
    // Clearing the number is what closes the level; a following TrackLevelFailed or second
    // completion returns at its first check.
    state._level = NoLevel;
    state._isVipLevel = false;
}

void AnalyticsHelper::TrackLevelFailed() {
    AnalyticsState& state = State();
    if (state._level < 0)
        return;
    // Runs before the level is cleared for the same reason as in TrackLevelCompleted, and also
    // resets the stage sequence.
    TrackLevelStageFailed();
    if (state._isVipLevel)
        VexoKitAnalyticsHelper::TrackExtraLevelFailed(state._name, 0);
    else
        VexoKitAnalyticsHelper::TrackLevelFailed(state._name, state._level, 0);
    state._level = NoLevel;
    state._isVipLevel = false;
}

void AnalyticsHelper::TrackCurrencyChange(int currency, int value, int delta, const std::string& placement) {
    if (delta == 0 || placement.empty())
        return;
    // The reports carry the balance before the change, not the new one.
    const std::int64_t before = std::int64_t(value) - delta;
    // The delta is widened before it is negated, because the lowest int has no positive
    // counterpart in an int. A new balance of 70 with a delta of -30 gives a balance before of 100
    // and an amount of 30, sent as an outcome.
    const std::int64_t amount = delta > 0 ? std::int64_t(delta) : -std::int64_t(delta);
    // Tickets are sent as custom events with the 64-bit values as they are; only the soft currency
    // reports go through ToReported.
    if (currency == TicketsCurrency) {
        VexoKitAnalyticsHelper::TrackCustomEvent(delta > 0 ? "tickets_income" : "tickets_outcome", amount, before,
                                                 placement);
    } else if (currency == BucksCurrency) {
        if (delta > 0)
            VexoKitAnalyticsHelper::TrackSoftIncome(ToReported(amount), ToReported(before), placement);
        else
            VexoKitAnalyticsHelper::TrackSoftOutcome(ToReported(amount), ToReported(before), placement);
    }
}

void AnalyticsHelper::TrackMetaObject(std::string_view objectId, std::string_view placement) {
    const std::string item = placement.empty() ? std::string(objectId) : fmt::format("{}_{}", placement, objectId);
    const auto& progress = State().progress;
    const int owned = progress ? progress->PurchasedObjectsTotalCount() : 0;
    VexoKitAnalyticsHelper::TrackItem(item, "", owned, SoftCurrencySource);
}

void AnalyticsHelper::TrackTextureFormatSupport() {
    const auto& supports = State().astcSupport;
    if (!supports) {
        Log::Warning("[Analytics] Nothing answers which texture formats the device supports; astc_support is not sent");
        return;
    }
    // A device that decodes 4 and 6 sends the value 1 with "ASTC_4x4, ASTC_6x6"; one that decodes
    // none sends 0 with an empty list, so the event is sent either way.
    std::vector<std::string_view> supported;
    for (const AstcFormat& format : AstcFormats)
        if (supports(format.blockSize))
            supported.push_back(format.name);
    VexoKitAnalyticsHelper::TrackCustomEvent("astc_support", supported.empty() ? 0 : 1,
                                             fmt::format("{}", fmt::join(supported, ", ")));
}

void AnalyticsHelper::TrackWrongOrder() {
    const AnalyticsState& state = State();
    // Needs both a level and a stage, and sends the same event for ordinary and VIP levels.
    if (state._level >= 0 && state._stage >= 0)
        VexoKitAnalyticsHelper::TrackCustomEvent("wrong_order", state._level, state._stage);
}

std::string AnalyticsHelper::LevelString() {
    const AnalyticsState& state = State();
    // Closing a level clears its number and VIP mark but not its name, so after "Burgers" ends
    // this gives "[-1: Burgers]".
    return fmt::format("[{}: {}{}]", state._level, state._name, state._isVipLevel ? " (VIP)" : "");
}

void AnalyticsHelper::LogMessage(std::string_view message) {
    Log::Info("[Analytics] {}", message);
}
