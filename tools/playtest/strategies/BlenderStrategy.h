#pragma once

#include "playtest/strategies/LevelStrategy.h"

#include <optional>

/// The juice bar: first the wanted fruits go into the blender (by tapping, a few before looking again; by
/// dragging, one at a time over the mouth of its jar). Then, once the close-up has settled, the player holds the
/// blender's button for as long as the jar needs to pass the finishing fill, lets go, and looks again when the motor
/// has run down. When a fruit left on the counter hides the middle of the button, it presses the part that shows.
class BlenderStrategy : public LevelStrategy {
public:
    /// Fruits tapped before looking again.
    static constexpr int TapsPerLook = 3;
    static constexpr int GapFrames = 4;
    static constexpr int SettleFrames = 15;
    /// Frames a dragged fruit is held over the jar's mouth, so that it has come up to the finger when let go.
    static constexpr int MouthHoldFrames = 24;
    /// The fill the player aims at: past the finishing fill, short of a full jar.
    static constexpr float AimedFill = 0.8f;
    /// Frames the motor takes to come up to speed, added to a hold.
    static constexpr int SpinUpFrames = 12;
    /// Pixels the button may move between two looks and still count as settled.
    static constexpr float SettledPixels = 2;

    size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) override;

private:
    /// Holds the button when the blender is ready for it; false when the level is not blending.
    bool Blend(Hands& hands);

    std::optional<Vector2> _lastButton;
};
