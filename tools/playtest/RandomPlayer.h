#pragma once

#include <cstdint>
#include <string>

#include "Engine/Math/Random.h"
#include "playtest/CarefulPlayer.h"
#include "playtest/Player.h"

/// The player who touches at random for a while: taps, drags, two-finger taps and back presses anywhere on the
/// screen, at random moments, for a number of frames from the time the game has loaded. Then it lifts its fingers
/// and the careful player takes over. Its gestures come from its own generator, so a seed plays the same way.
class RandomPlayer : public Player {
public:
    /// Frames a random drag may take, and frames the hands may rest between gestures.
    static constexpr int DragFrames[2] = {2, 40};
    static constexpr int RestFrames[2] = {0, 20};

    RandomPlayer(std::uint64_t seed, int randomFrames);

    void Look(Hands& hands) override;
    const std::string& Trying() const override { return _handedOver ? _careful.Trying() : _trying; }
    bool IsInEarnest() const override { return _handedOver; }

private:
    Vector2 AnyPoint();

    CarefulPlayer _careful;
    Random _random;
    int _framesLeft;
    bool _handedOver = false;
    std::string _trying = "touch at random";
};
