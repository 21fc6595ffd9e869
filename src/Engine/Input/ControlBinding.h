#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/System/Window.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class Controls;

/// One source of an action's value. A button reads as 1 while held and 0 otherwise (in x); positions are
/// game-screen pixels; sticks and key axes give -1..1 on both axes.
struct ControlBinding {
    enum class Source {
        Key, ///< held key
        KeyAxes, ///< up, down, left and right keys as a 2D value, diagonals normalised
        Back, ///< Escape or the phone's back key
        PointerPosition, ///< the mouse or the first touch, whichever moved last
        PointerPress, ///< the mouse button or the first touch held
        TouchPosition, ///< the touch in a slot
        TouchPress, ///< the touch in a slot held
        TouchTap, ///< the touch in a slot lifted quickly near where it began, for the one frame it lifts
        ScreenStick, ///< the on-screen stick's value
        MouseButton, ///< the left mouse button held
    };

    Source source = Source::Key;
    Key key = Key::Unknown;
    std::vector<Key> up, down, left, right; ///< KeyAxes: any of each list pushes that way
    int slot = 0; ///< touch sources: 0 is the first finger down
    std::optional<Vector2> deadZone; ///< lengths below x read as 0, lengths above y as 1, rescaled between
    Key modifier = Key::Unknown; ///< when set, the binding reads 0 unless this key is held too
    std::string name; ///< how the game refers to a combined binding, such as "WASD"; may be empty

    static ControlBinding ForKey(Key key) { return {.source = Source::Key, .key = key}; }
    static ControlBinding KeyAxes(std::vector<Key> up, std::vector<Key> down, std::vector<Key> left,
                                  std::vector<Key> right) {
        return {.source = Source::KeyAxes,
                .up = std::move(up),
                .down = std::move(down),
                .left = std::move(left),
                .right = std::move(right)};
    }
    /// W, A, S, D and the arrow keys.
    static ControlBinding MovementKeys() {
        return KeyAxes({Key::W, Key::Up}, {Key::S, Key::Down}, {Key::A, Key::Left}, {Key::D, Key::Right});
    }
    static ControlBinding Back() { return {.source = Source::Back}; }
    static ControlBinding PointerPosition() { return {.source = Source::PointerPosition}; }
    static ControlBinding PointerPress() { return {.source = Source::PointerPress}; }
    static ControlBinding TouchPosition(int slot) { return {.source = Source::TouchPosition, .slot = slot}; }
    static ControlBinding TouchPress(int slot) { return {.source = Source::TouchPress, .slot = slot}; }
    static ControlBinding TouchTap(int slot) { return {.source = Source::TouchTap, .slot = slot}; }
    static ControlBinding ScreenStick() { return {.source = Source::ScreenStick}; }
    static ControlBinding MouseButton() { return {.source = Source::MouseButton}; }

    /// The same binding with a dead zone from min to max (lengths, 0..1).
    ControlBinding WithDeadZone(float min, float max) const {
        ControlBinding copy = *this;
        copy.deadZone = Vector2(min, max);
        return copy;
    }

    /// The same binding read only while key is held, such as Ctrl with a click.
    ControlBinding WithModifier(Key key) const {
        ControlBinding copy = *this;
        copy.modifier = key;
        return copy;
    }

    ControlBinding Named(std::string bindingName) const {
        ControlBinding copy = *this;
        copy.name = std::move(bindingName);
        return copy;
    }

    /// The value now.
    Vector2 Read(const Controls& controls) const;
};
