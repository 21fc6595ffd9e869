#include "Platform/Publisher/AdvertCard.h"

#include "Engine/System/Log.h"

#include <cmath>

namespace {
/// Steps of a frame's length never add up to the countdown exactly; this much short of it counts as the end.
constexpr float EndTolerance = 1e-4f;
} // namespace

AdvertCard::AdvertCard(AdvertKind kind, std::string placement, Callback<bool> finished)
    : _kind(kind), _placement(std::move(placement)), _finished(std::move(finished)) {}

void AdvertCard::Close() {
    Finish(false);
}

void AdvertCard::Tick(float seconds) {
    if (_isFinished || !std::isfinite(seconds) || seconds <= 0)
        return;
    _secondsLeft = std::max(0.0f, _secondsLeft - seconds);
    if (_secondsLeft <= EndTolerance) {
        _secondsLeft = 0;
        Finish(true);
    }
}

void AdvertCard::Finish(bool watched) {
    if (_isFinished)
        return;
    _isFinished = true;
    // The callback may close this card again or ask for the next advert, so it is taken out first and nothing of
    // the card is touched after it.
    Callback<bool> finished = std::move(_finished);
    _finished = nullptr;
    std::string placement = _placement;
    try {
        finished(watched);
    } catch (const std::exception& error) {
        Log::Exception(error, "the callback of the advert at " + placement);
    }
}
