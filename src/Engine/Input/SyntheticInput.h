#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/System/Window.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

/// Touches and keys made up by a test or the automatic player, at game-screen positions. It makes the events the
/// window would make (drawable pixels through the letterbox, touches numbered from 1 by the lowest free number,
/// the mouse as finger 0) and hands them to the same path the window's events take.
class SyntheticInput {
public:
    using Sink = std::function<void(std::span<const PlatformEvent>)>;

    /// Hands the events to the current world's Controls.
    SyntheticInput();
    /// Hands the events to sink, such as the game's own event handling.
    explicit SyntheticInput(Sink sink);

    /// A finger goes down; gives its pointer id.
    int Press(Vector2 screenPoint);
    void Move(int pointerId, Vector2 screenPoint);
    /// Lifts a finger where it is.
    void Release(int pointerId);
    /// Whether the finger is down.
    bool IsDown(int pointerId) const;

    void MouseMove(Vector2 screenPoint);
    /// The left button, where the mouse is.
    void MouseDown();
    void MouseUp();

    void KeyDown(Key key);
    void KeyUp(Key key);
    /// Down and up at once; the controls see them in two frames.
    void KeyTap(Key key);
    /// The window losing focus or being minimised, which cancels what is held.
    void LoseFocus();

    /// The event the window would give for a pointer at a game-screen point.
    static PlatformEvent PointerEvent(PlatformEvent::Type type, int finger, Vector2 screenPoint);

private:
    void Send(const PlatformEvent& event);

    Sink _sink;
    std::vector<std::optional<Vector2>> _touches; ///< by pointer id - 1
    Vector2 _mouse{0};
};
