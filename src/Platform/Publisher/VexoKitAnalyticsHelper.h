#pragma once

#include <cstdint>
#include <string_view>

/// The publisher's analytics reports. Each report is one line of `analytics.jsonl`, its arguments in call order;
/// they go to the current world's publisher services, which must be installed.
class VexoKitAnalyticsHelper {
public:
    /// The game has finished starting up.
    static void TrackApplicationLoaded();

    static void TrackLevelStarted(std::string_view name, int level);
    static void TrackLevelCompleted(std::string_view name, int level, int score);
    static void TrackLevelFailed(std::string_view name, int level, int score);
    /// An extra level is one outside the numbered sequence, reported by name only.
    static void TrackExtraLevelStarted(std::string_view name);
    static void TrackExtraLevelCompleted(std::string_view name, int score);
    static void TrackExtraLevelFailed(std::string_view name, int score);
    /// A chunk is one stage of the open level; number counts the stages from 1.
    static void TrackChunkStarted(std::string_view name, int number);
    static void TrackChunkCompleted();
    static void TrackChunkFailed();

    /// A soft-currency change: the amount (positive), the balance before it, and where it happened.
    static void TrackSoftIncome(int amount, int balance, std::string_view placement);
    static void TrackSoftOutcome(int amount, int balance, std::string_view placement);
    /// A good gained: its name, its category (may be empty), the amount or count owned, and how it was paid for
    /// (2 for soft currency, 1 otherwise).
    static void TrackItem(std::string_view itemName, std::string_view itemCategory, int amount, int source);
    /// A rewarded advert was offered at a placement; limited asks the publisher to cap how often it is counted.
    static void TrackRewardedOffer(std::string_view placement, std::string_view extra, bool limited);

    /// The game's own events, written under their own names.
    static void TrackCustomEvent(std::string_view event, std::int64_t first, std::int64_t second,
                                 std::string_view extra);
    static void TrackCustomEvent(std::string_view event, std::int64_t first, std::int64_t second);
    static void TrackCustomEvent(std::string_view event, std::int64_t value, std::string_view extra);
};
