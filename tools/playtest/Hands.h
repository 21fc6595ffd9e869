#pragma once

#include <deque>
#include <span>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/System/Window.h"

/// The automatic player's fingers and keyboard. Gestures are queued as the window's own events, at game-screen
/// pixels (1080 x 1920, origin at the bottom left), and handed to the game a frame's worth at a time, so that the
/// game sees them exactly as it sees a person's.
class Hands {
public:
    /// Frames between a finger's steps: a tap holds for this long, a drag moves once a frame.
    static constexpr int TapFrames = 3;

    /// A finger down and up again at one point.
    void Tap(Vector2 point);
    /// A finger down at from, moved to to over frames frames, held there for hold frames, then lifted.
    void Drag(Vector2 from, Vector2 to, int frames, int hold = TapFrames);
    /// A finger down at the first point, moved to each next one over frames frames and resting there rest frames,
    /// held at the last for hold frames, then lifted. Nothing for no points.
    void DragThrough(std::span<const Vector2> points, int frames, int rest, int hold = TapFrames);
    /// A second finger pressed at point while the next gesture runs, lifted with it.
    void TwoFingerTap(Vector2 first, Vector2 second);
    /// A key pressed and released, such as the back button.
    void Press(Key key);
    /// Window events without a finger: minimise and restore, focus.
    void Send(PlatformEvent::Type type);
    /// Waits that many frames before the next gesture.
    void Wait(int frames);

    /// How many taps have been queued so far, and where the last one was.
    int Taps() const { return _taps; }
    Vector2 LastTap() const { return _lastTap; }

    /// Whether every queued gesture has been sent.
    bool IsIdle() const { return _frames.empty(); }
    /// Forgets the gestures not yet sent; a finger that is down is lifted where it is.
    void Cancel();
    /// The events of the next frame, in the window's pixels; empty when idle.
    std::vector<PlatformEvent> NextFrame();

private:
    PlatformEvent Pointer(PlatformEvent::Type type, int finger, Vector2 point) const;
    std::vector<PlatformEvent>& Frame(size_t index);

    std::deque<std::vector<PlatformEvent>> _frames;
    std::vector<PlatformEvent> _down; ///< fingers pressed and not yet lifted in what was sent
    int _taps = 0;
    Vector2 _lastTap{0};
};
