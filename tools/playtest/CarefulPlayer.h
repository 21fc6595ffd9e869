#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "playtest/Hands.h"
#include "playtest/Player.h"
#include "playtest/PlaytestView.h"
#include "playtest/strategies/LevelStrategy.h"

/// The player who picks rightly: taps start (and accepts a VIP visit), picks the wanted goods on the menu board,
/// plays the level through its kind's strategy, pays the change with the fewest notes, takes the plain reward and
/// presses on through the well-done, unlock and map screens. It reads the scene and acts only through the hands.
class CarefulPlayer : public Player {
public:
    /// Frames waited after a tap on a screen's button, so that the screen can answer before it looks again.
    static constexpr int ButtonSettleFrames = 30;
    /// Frames a good once played is left alone while it flies to its box.
    static constexpr int PlayedGoodFrames = 90;

    void Look(Hands& hands) override;
    const std::string& Trying() const override { return _trying; }

    /// The banknote that gives change with the fewest notes: the largest that still fits; none when none fits.
    static std::optional<PlaytestNote> NoteToPay(std::span<const PlaytestNote> notes, int changeLeft);
    /// The first of the named buttons, in order, that takes touches now.
    static std::optional<PlaytestButton> FirstResponding(PlaytestScreen screen,
                                                         std::initializer_list<std::string_view> paths);

private:
    bool TapButton(PlaytestScreen screen, std::initializer_list<std::string_view> paths, Hands& hands);
    void PlayLevel(Hands& hands);
    void PayChange(Hands& hands);

    int _frame = 0;
    std::string _trying = "wait for the game to load";
    std::string _strategyFor;
    std::unique_ptr<LevelStrategy> _strategy;
    std::map<uint64_t, int> _played; ///< goods by instance id, with the frame they were played
};
