/*
 * Maps each typed report to an event name and a list of arguments, and writes both to the
 * analytics log of the current PublisherSdk. Nothing is kept between calls. The arguments are
 * passed without names, so their order is what tells them apart and must stay the same for
 * whatever reads the log.
 */
#include "Platform/Publisher/VexoKitAnalyticsHelper.h"

#include "Platform/Publisher/PublisherSdk.h"

namespace {
// Looked up again for each report instead of being kept, so reports follow a change of the current
// PublisherSdk.
AnalyticsLog& Analytics() {
    return PublisherSdk::Current().Analytics();
}
} // namespace

void VexoKitAnalyticsHelper::TrackApplicationLoaded() {
    Analytics().Write("application_loaded");
}

void VexoKitAnalyticsHelper::TrackLevelStarted(std::string_view name, int level) {
    Analytics().Write("level_started", {name, level});
}

void VexoKitAnalyticsHelper::TrackLevelCompleted(std::string_view name, int level, int score) {
    Analytics().Write("level_completed", {name, level, score});
}

void VexoKitAnalyticsHelper::TrackLevelFailed(std::string_view name, int level, int score) {
    Analytics().Write("level_failed", {name, level, score});
}

void VexoKitAnalyticsHelper::TrackExtraLevelStarted(std::string_view name) {
    Analytics().Write("extra_level_started", {name});
}

// With no level number, the score is the second argument here, where "level_completed" has the
// level.
void VexoKitAnalyticsHelper::TrackExtraLevelCompleted(std::string_view name, int score) {
    Analytics().Write("extra_level_completed", {name, score});
}

void VexoKitAnalyticsHelper::TrackExtraLevelFailed(std::string_view name, int score) {
    Analytics().Write("extra_level_failed", {name, score});
}

void VexoKitAnalyticsHelper::TrackChunkStarted(std::string_view name, int number) {
    Analytics().Write("chunk_started", {name, number});
}

// Carries neither name nor number, so only the order of the lines ties it to an earlier
// "chunk_started".
void VexoKitAnalyticsHelper::TrackChunkCompleted() {
    Analytics().Write("chunk_completed");
}

void VexoKitAnalyticsHelper::TrackChunkFailed() {
    Analytics().Write("chunk_failed");
}

void VexoKitAnalyticsHelper::TrackSoftIncome(int amount, int balance, std::string_view placement) {
    Analytics().Write("soft_income", {amount, balance, placement});
}

void VexoKitAnalyticsHelper::TrackSoftOutcome(int amount, int balance, std::string_view placement) {
    Analytics().Write("soft_outcome", {amount, balance, placement});
}

void VexoKitAnalyticsHelper::TrackItem(std::string_view itemName, std::string_view itemCategory, int amount,
                                       int source) {
    Analytics().Write("item", {itemName, itemCategory, amount, source});
}

// The limited flag is just written as the third argument; nothing is counted or capped here.
void VexoKitAnalyticsHelper::TrackRewardedOffer(std::string_view placement, std::string_view extra, bool limited) {
    Analytics().Write("rewarded_offer", {placement, extra, limited});
}

void VexoKitAnalyticsHelper::TrackCustomEvent(std::string_view event, std::int64_t first, std::int64_t second,
                                              std::string_view extra) {
    Analytics().Write(event, {first, second, extra});
}

// Writes two arguments, not three with an empty text, so the length of the list depends on the
// overload called.
void VexoKitAnalyticsHelper::TrackCustomEvent(std::string_view event, std::int64_t first, std::int64_t second) {
    Analytics().Write(event, {first, second});
}

void VexoKitAnalyticsHelper::TrackCustomEvent(std::string_view event, std::int64_t value, std::string_view extra) {
    Analytics().Write(event, {value, extra});
}
