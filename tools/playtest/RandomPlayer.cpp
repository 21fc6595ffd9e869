/*
 * Spends a budget of looks on random gestures, then cancels whatever is held and passes each later
 * look to the careful player. The hand-over is one-way, and the look that cancels starts no
 * gesture.
 */
#include "playtest/RandomPlayer.h"

#include "playtest/PlaytestView.h"

RandomPlayer::RandomPlayer(std::uint64_t seed, int randomFrames) : _random(seed), _framesLeft(randomFrames) {}

Vector2 RandomPlayer::AnyPoint() {
    return {_random.Range(0.0f, PlaytestView::ScreenSize.x), _random.Range(0.0f, PlaytestView::ScreenSize.y)};
}

void RandomPlayer::Look(Hands& hands) {
    if (_handedOver) {
        _careful.Look(hands);
        return;
    }
    // The count drops before the idle check, so looks during a gesture use it up too.
    if (_framesLeft-- <= 0) {
        // Whatever is held is let go where it is before the careful player looks.
        hands.Cancel();
        _handedOver = true;
        return;
    }
    if (!hands.IsIdle())
        return;
    const float roll = _random.Value();
    if (roll < 0.5f)
        hands.Tap(AnyPoint());
    else if (roll < 0.8f)
        hands.Drag(AnyPoint(), AnyPoint(), _random.Range(DragFrames[0], DragFrames[1] + 1));
    else if (roll < 0.9f)
        hands.TwoFingerTap(AnyPoint(), AnyPoint());
    else
        hands.Press(Key::Back);
    hands.Wait(_random.Range(RestFrames[0], RestFrames[1] + 1));
}
