/*
 * Turns calls into PlatformEvents and hands them to the sink one at a time, before the call
 * returns. Finger state lives in _touches, and Move and Release need an id that Press gave and
 * that is still down. The mouse has only a remembered position; whether its button is down is not
 * tracked.
 */
#include "Engine/Input/SyntheticInput.h"

#include "Engine/Input/Controls.h"
#include "Engine/Rendering/GameScreen.h"

#include <stdexcept>

// Current() is looked up again for each event, not once at construction.
SyntheticInput::SyntheticInput()
    : _sink([](std::span<const PlatformEvent> events) { Controls::Current().Feed(events); }) {}

SyntheticInput::SyntheticInput(Sink sink) : _sink(std::move(sink)) {}

PlatformEvent SyntheticInput::PointerEvent(PlatformEvent::Type type, int finger, Vector2 screenPoint) {
    return {.type = type, .finger = finger, .position = GameScreen::ScreenToWindow(screenPoint)};
}

int SyntheticInput::Press(Vector2 screenPoint) {
    // Takes the lowest free slot: with fingers 1 and 2 down, lifting 1 makes the next press 1
    // again. insert returns an iterator to the new slot that holds even if the vector moved its
    // storage.
    auto free = std::find(_touches.begin(), _touches.end(), std::nullopt);
    if (free == _touches.end())
        free = _touches.insert(free, std::nullopt);
    *free = screenPoint;
    int pointerId = int(free - _touches.begin()) + 1;
    Send(PointerEvent(PlatformEvent::Type::PointerDown, pointerId, screenPoint));
    return pointerId;
}

void SyntheticInput::Move(int pointerId, Vector2 screenPoint) {
    if (!IsDown(pointerId))
        throw std::invalid_argument("moving a finger that is not down");
    _touches[size_t(pointerId - 1)] = screenPoint;
    Send(PointerEvent(PlatformEvent::Type::PointerMove, pointerId, screenPoint));
}

void SyntheticInput::Release(int pointerId) {
    if (!IsDown(pointerId))
        throw std::invalid_argument("lifting a finger that is not down");
    Vector2 at = *_touches[size_t(pointerId - 1)];
    // The position is copied out before the slot is cleared, and the slot is cleared before
    // sending, so a sink that asks IsDown already sees the finger up.
    _touches[size_t(pointerId - 1)].reset();
    Send(PointerEvent(PlatformEvent::Type::PointerUp, pointerId, at));
}

bool SyntheticInput::IsDown(int pointerId) const {
    // The range tests come first because they guard the index; id 0, the mouse, always gives
    // false.
    return pointerId >= 1 && size_t(pointerId) <= _touches.size() && _touches[size_t(pointerId - 1)].has_value();
}

void SyntheticInput::MouseMove(Vector2 screenPoint) {
    _mouse = screenPoint;
    Send(PointerEvent(PlatformEvent::Type::PointerMove, 0, screenPoint));
}

void SyntheticInput::MouseDown() {
    Send(PointerEvent(PlatformEvent::Type::PointerDown, 0, _mouse));
}

void SyntheticInput::MouseUp() {
    Send(PointerEvent(PlatformEvent::Type::PointerUp, 0, _mouse));
}

void SyntheticInput::KeyDown(Key key) {
    Send({.type = PlatformEvent::Type::KeyDown, .key = key});
}

void SyntheticInput::KeyUp(Key key) {
    Send({.type = PlatformEvent::Type::KeyUp, .key = key});
}

void SyntheticInput::KeyTap(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void SyntheticInput::LoseFocus() {
    Send({.type = PlatformEvent::Type::FocusLost});
}

void SyntheticInput::Send(const PlatformEvent& event) {
    // The span covers one event that is only sure to live for this call, so a sink that keeps it
    // must copy it.
    _sink(std::span(&event, 1));
}
