#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Math/Random.h"
#include "playtest/CarefulPlayer.h"
#include "playtest/Player.h"

/// The player who errs and still finishes: mostly it plays as the careful player, and every few seconds it slips.
/// It picks a wrong good, drops a good anywhere, taps twice, touches with two fingers, takes an advert and closes
/// it early, declines a visit or walks off to the map, presses back, pauses, minimises the window, and now and then
/// leaves the level it is playing through the pause screen. Its slips come from its own generator, so a seed
/// plays the same way each time and the game's own randomness is left alone.
class ClumsyPlayer : public Player {
public:
    /// Chance that a moment when the hands are free, once the last slip has cooled down, is a slip.
    static constexpr float SlipChance = 0.3f;
    /// Frames after a slip before the next may come: from one to six seconds.
    static constexpr int SlipCooldownFrames[2] = {60, 360};
    /// Chance that a level, once begun, is left at some moment of its first thirty seconds.
    static constexpr float LeaveChance = 0.15f;
    static constexpr int LeaveWithinFrames = 30 * 60;
    /// Chance that an advert is closed before its end, at some frame of its first 100.
    static constexpr float CloseAdvertChance = 0.5f;
    static constexpr int CloseAdvertWithinFrames = 100;
    /// Frames the window stays minimised: half a second to three seconds.
    static constexpr int MinimisedFrames[2] = {30, 180};
    /// Frames between the two taps of a double tap.
    static constexpr int DoubleTapGap = 2;

    explicit ClumsyPlayer(std::uint64_t seed);

    void Look(Hands& hands) override;
    const std::string& Trying() const override { return _trying.empty() ? _careful.Trying() : _trying; }

private:
    enum class Slip { Careless, TwiceOrTwoFingers, WrongPick, Decline, TakeAdvert, Back, Pause, Minimise };

    bool Chance(float chance) { return _random.Value() < chance; }
    int Between(const int (&range)[2]) { return _random.Range(range[0], range[1] + 1); }
    Vector2 AnyPoint();

    void WatchLevel(PlaytestScreen screen);
    void WatchAdvert(PlaytestScreen screen, Hands& hands);
    /// A slip fitting the screen, or none when the moment is not one for a slip.
    std::optional<Slip> PickSlip(PlaytestScreen screen);
    /// Queues the slip; false when the screen offered nothing for it.
    bool DoSlip(Slip slip, PlaytestScreen screen, Hands& hands);
    /// Lets the careful player choose, then repeats its tap at once or adds a second finger to it.
    bool Fumble(Hands& hands);
    bool PickWrongly(PlaytestScreen screen, Hands& hands);
    bool TapIfResponding(PlaytestScreen screen, std::string_view path, Hands& hands);

    CarefulPlayer _careful;
    Random _random;
    int _frame = 0;
    int _nextSlipFrame = 0;
    std::string _trying;
    const void* _level = nullptr; ///< the level object last seen in play, to tell a new one
    std::optional<int> _leaveAtFrame; ///< when the level being played is to be left
    bool _leaving = false; ///< the pause screen was opened to leave the level
    bool _advertSeen = false; ///< the advert on screen has been looked at
    std::optional<int> _closeAdvertAtFrame;
};
