#pragma once

/// What a tween changes. The tween reads the start when its delay ends and then sets the value for each shaped
/// progress. Made once with the tween; nothing here may allocate after Begin.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    /// Reads the start value; relative makes the given end an offset from it.
    virtual void Begin(bool relative) = 0;
    /// Sets the value at shaped progress (0..1, beyond under overshooting eases) of pass number passes,
    /// counting only passes that go on from the last (incremental loops); backward on a yoyo's way back.
    virtual void Apply(float progress, int passes, bool backward) = 0;
    /// Plays from the given value instead: the current value becomes the end and is left at once for the given one.
    virtual void ReverseNow(bool relative) = 0;
};
