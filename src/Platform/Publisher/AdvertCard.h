#pragma once

#include "Engine/Core/Event.h"

#include <string>
#include <string_view>

enum class AdvertKind { Interstitial, Rewarded };

/// The placeholder that stands where an advert would be: a plain card with a countdown and a close button. Nothing
/// is requested or shown from anywhere. The card counts down in unscaled time; when the countdown runs out the
/// advert counts as watched and the card closes itself. Closing it before then earns nothing. Either way it calls
/// back exactly once, with whether the advert was watched; after that it is no longer shown and ignores everything.
/// The interface draws it and sends it the close button's press, also while the game's own input is switched off.
class AdvertCard {
public:
    /// Seconds the card stays up before the advert counts as watched.
    static constexpr float Countdown = 2.0f;
    /// The honest title the interface shows on the card.
    static constexpr std::string_view Label = "Advert placeholder: no real advert is shown";

    /// finished receives true when the countdown ran out, false when the card was closed first.
    AdvertCard(AdvertKind kind, std::string placement, Callback<bool> finished);
    AdvertCard(const AdvertCard&) = delete;
    AdvertCard& operator=(const AdvertCard&) = delete;

    /// Interstitials earn nothing either way; the interface may word the card differently.
    AdvertKind Kind() const { return _kind; }
    /// The game's name for where the advert shows, such as "ad_rewarded_result_xmoney".
    const std::string& Placement() const { return _placement; }

    /// Until the card has ended and called back.
    bool IsShown() const { return !_isFinished; }
    /// Seconds of countdown left, from Countdown down to 0.
    float SecondsLeft() const { return _secondsLeft; }
    /// Whether the close button works: always while the card is shown.
    bool CanClose() const { return IsShown(); }

    /// The close button: ends the card without earning anything. Does nothing once it has ended.
    void Close();
    /// Counts down by seconds of unscaled time; negative or non-finite steps count as nothing.
    void Tick(float seconds);

private:
    void Finish(bool watched);

    AdvertKind _kind;
    std::string _placement;
    Callback<bool> _finished;
    float _secondsLeft = Countdown;
    bool _isFinished = false;
};
