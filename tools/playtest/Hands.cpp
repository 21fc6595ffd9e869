/*
 * Turns gestures into window events, kept as a queue with one list of events per frame. Each
 * gesture starts at the current end of the queue, so gestures queued one after another play in
 * that order without overlapping, and an empty list is a frame in which nothing happens. NextFrame
 * takes the front list and keeps _down in step with what it hands out, and Cancel relies on that
 * record to know which fingers to lift.
 */
#include "playtest/Hands.h"

#include <algorithm>

#include "Engine/Rendering/GameScreen.h"

PlatformEvent Hands::Pointer(PlatformEvent::Type type, int finger, Vector2 point) const {
    PlatformEvent event;
    event.type = type;
    event.finger = finger;
    event.position = GameScreen::ScreenToWindow(point);
    return event;
}

// Grows the queue until the index exists, so frames skipped by a gesture become empty ones.
std::vector<PlatformEvent>& Hands::Frame(size_t index) {
    while (_frames.size() <= index)
        _frames.emplace_back();
    return _frames[index];
}

void Hands::Tap(Vector2 point) {
    ++_taps;
    _lastTap = point;
    Drag(point, point, 0);
}

// With frames 0, as Tap calls it, the loop is skipped, so nothing is divided by zero; the press
// goes in frame 0 and the lift in frame 3. A hold below 1 counts as 1, which keeps the lift in a
// later frame than the last move.
void Hands::Drag(Vector2 from, Vector2 to, int frames, int hold) {
    size_t start = _frames.size();
    Frame(start).push_back(Pointer(PlatformEvent::Type::PointerDown, 1, from));
    for (int step = 1; step <= frames; ++step)
        Frame(start + step)
            .push_back(Pointer(PlatformEvent::Type::PointerMove, 1, glm::mix(from, to, float(step) / float(frames))));
    Frame(start + frames + std::max(hold, 1)).push_back(Pointer(PlatformEvent::Type::PointerUp, 1, to));
}

// Each leg takes frames + rest frames, the last one included. Three points with frames 10, rest 5
// and hold 3 give moves in frames 1 to 10 and 16 to 25, and the lift in frame 33.
void Hands::DragThrough(std::span<const Vector2> points, int frames, int rest, int hold) {
    if (points.empty())
        return;
    size_t at = _frames.size();
    Frame(at).push_back(Pointer(PlatformEvent::Type::PointerDown, 1, points.front()));
    for (size_t leg = 1; leg < points.size(); ++leg) {
        for (int step = 1; step <= frames; ++step)
            Frame(at + size_t(step))
                .push_back(Pointer(PlatformEvent::Type::PointerMove, 1,
                                   glm::mix(points[leg - 1], points[leg], float(step) / float(frames))));
        at += size_t(frames + rest);
    }
    Frame(at + size_t(std::max(hold, 1))).push_back(Pointer(PlatformEvent::Type::PointerUp, 1, points.back()));
}

// The second finger lands a frame after the first, and both lift in the same frame, the second one
// first. Unlike Tap, it leaves the tap count and last tap alone.
void Hands::TwoFingerTap(Vector2 first, Vector2 second) {
    size_t start = _frames.size();
    Frame(start).push_back(Pointer(PlatformEvent::Type::PointerDown, 1, first));
    Frame(start + 1).push_back(Pointer(PlatformEvent::Type::PointerDown, 2, second));
    Frame(start + TapFrames).push_back(Pointer(PlatformEvent::Type::PointerUp, 2, second));
    Frame(start + TapFrames).push_back(Pointer(PlatformEvent::Type::PointerUp, 1, first));
}

void Hands::Press(Key key) {
    size_t start = _frames.size();
    PlatformEvent down;
    down.type = PlatformEvent::Type::KeyDown;
    down.key = key;
    PlatformEvent up = down;
    up.type = PlatformEvent::Type::KeyUp;
    Frame(start).push_back(down);
    Frame(start + 1).push_back(up);
}

void Hands::Send(PlatformEvent::Type type) {
    PlatformEvent event;
    event.type = type;
    Frame(_frames.size()).push_back(event);
}

void Hands::Wait(int frames) {
    size_t start = _frames.size();
    for (int i = 0; i < frames; ++i)
        Frame(start + i);
}

// Only fingers whose press was already handed out get a lift. _down is not cleared here: NextFrame
// removes the fingers when it hands out the lifts.
void Hands::Cancel() {
    _frames.clear();
    std::vector<PlatformEvent> lifts;
    for (PlatformEvent event : _down) {
        event.type = PlatformEvent::Type::PointerUp;
        lifts.push_back(event);
    }
    if (!lifts.empty())
        _frames.push_back(std::move(lifts));
}

std::vector<PlatformEvent> Hands::NextFrame() {
    if (_frames.empty())
        return {};
    std::vector<PlatformEvent> events = std::move(_frames.front());
    _frames.pop_front();
    for (const PlatformEvent& event : events) {
        auto same = [&](const PlatformEvent& down) { return down.finger == event.finger; };
        // A move replaces the stored event, so a finger lifted by Cancel goes up where it last was
        // and not where it was pressed.
        if (event.type == PlatformEvent::Type::PointerDown)
            _down.push_back(event);
        else if (event.type == PlatformEvent::Type::PointerUp)
            std::erase_if(_down, same);
        else if (event.type == PlatformEvent::Type::PointerMove)
            std::replace_if(_down.begin(), _down.end(), same, event);
    }
    return events;
}
