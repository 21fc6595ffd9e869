/*
 * Gathers platform events into per-frame key, mouse and touch state, then drives actions and
 * pointer events from it. Feed only queues; the platform-events phase clears last frame's
 * transitions, applies queued events and updates the enabled actions, and the pointer phase later
 * sends the same state to the raycasters' side. Finger 0 is the mouse, and finger n is touch slot
 * n - 1. Actions and pointer inputs are held by Ref, so entries that have died are skipped and
 * swept out.
 */
#include "Engine/Input/Controls.h"

#include "Engine/Input/ControlAction.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Rendering/GameScreen.h"

#include <stdexcept>

namespace {

bool IsPointerEvent(PlatformEvent::Type type) {
    return type == PlatformEvent::Type::PointerDown || type == PlatformEvent::Type::PointerMove ||
           type == PlatformEvent::Type::PointerUp;
}

} // namespace

// Calling this again returns the system already in the world, so its state and registered actions
// are kept.
Controls& Controls::Install(World& world) {
    if (Controls* controls = world.GetSystem<Controls>())
        return *controls;
    auto controls = std::make_unique<Controls>();
    // The reference is taken before the move, as the unique_ptr is empty afterwards.
    Controls& installed = *controls;
    world.AddSystem(std::move(controls));
    return installed;
}

Controls& Controls::Current() {
    if (Controls* controls = Find())
        return *controls;
    throw std::logic_error("the world has no Controls installed");
}

Controls* Controls::Find() {
    return World::Exists() ? World::Current().GetSystem<Controls>() : nullptr;
}

void Controls::Feed(std::span<const PlatformEvent> events) {
    for (const PlatformEvent& event : events)
        switch (event.type) {
        case PlatformEvent::Type::PointerDown:
        case PlatformEvent::Type::PointerMove:
        case PlatformEvent::Type::PointerUp:
        case PlatformEvent::Type::KeyDown:
        case PlatformEvent::Type::KeyUp:
        case PlatformEvent::Type::FocusLost:
        case PlatformEvent::Type::Minimised:
            // Held state does not change here. The event waits for the next platform-events phase,
            // so all readers within a frame see the same state.
            _queue.push_back(event);
            break;
        default:
            break;
        }
}

// The pointer leads into _touches, so it must not be kept: later presses insert into that vector
// and BeginFrame erases from it.
const TouchSlot* Controls::Touch(int slot) const {
    for (const TouchSlot& touch : _touches)
        if (touch.slot == slot)
            return &touch;
    return nullptr;
}

TouchSlot* Controls::FindSlot(int slot) {
    auto found =
        std::find_if(_touches.begin(), _touches.end(), [&](const TouchSlot& touch) { return touch.slot == slot; });
    return found == _touches.end() ? nullptr : &*found;
}

bool Controls::PointerHeld() const {
    const TouchSlot* first = Touch(0);
    return _mouseHeld || (first && first->IsDown());
}

// Positions are stored apart from _touches, so they outlive the touch; a slot out of range gives
// zero.
Vector2 Controls::LastTouchPosition(int slot) const {
    return slot >= 0 && slot < MaxTouches ? _lastTouchPositions[size_t(slot)] : Vector2(0);
}

void Controls::AddRaycaster(IRaycaster& raycaster) {
    _pointers.AddRaycaster(raycaster);
}

void Controls::RemoveRaycaster(IRaycaster& raycaster) {
    _pointers.RemoveRaycaster(raycaster);
}

bool Controls::PointerEventsOn() const {
    return ActiveInput() != nullptr;
}

// The first input in the order of adding that is alive, active and enabled wins; disabled ones
// stay listed and can take over later.
PointerInput* Controls::ActiveInput() const {
    for (const Ref<PointerInput>& input : _inputs)
        if (PointerInput* live = input.Get(); live && live->IsActiveAndEnabled())
            return live;
    return nullptr;
}

void Controls::RunPhase(FramePhase phase) {
    if (phase == FramePhase::PlatformEvents) {
        // The order matters: clearing after the events were taken would wipe this frame's presses,
        // and actions must read the state with those events applied.
        BeginFrame();
        TakeQueuedEvents();
        UpdateActions();
    } else if (phase == FramePhase::Pointer) {
        SendPointerFrame();
    }
}

void Controls::BeginFrame() {
    _keysPressed = {};
    _keysReleased = {};
    // Ended and cancelled touches stay for the rest of the frame in which they ended, so actions
    // can see the tap and the pointer phase the release. They go here, before the survivors are
    // reset to stationary.
    std::erase_if(_touches, [](const TouchSlot& touch) { return !touch.IsDown(); });
    for (TouchSlot& touch : _touches) {
        touch.phase = FingerPhase::Stationary;
        touch.delta = Vector2(0);
    }
    _mouseTransition = PointerTransition::None;
}

void Controls::TakeQueuedEvents() {
    // A finger or key changes once a frame at most; what follows its second change waits for the next frame.
    // Fingers are channels from 0 up, keys below 0.
    auto channelOf = [](const PlatformEvent& event) {
        // Key number 4 becomes channel -5, so keys and fingers can share one list without
        // clashing.
        return IsPointerEvent(event.type) ? event.finger : -1 - int(event.key);
    };
    auto has = [](const std::vector<int>& channels, int channel) {
        return std::find(channels.begin(), channels.end(), channel) != channels.end();
    };
    std::vector<int> changed, waiting;
    std::deque<PlatformEvent> later;
    for (const PlatformEvent& event : _queue) {
        if (event.type == PlatformEvent::Type::FocusLost || event.type == PlatformEvent::Type::Minimised) {
            // Everything held is listed before CancelEverything clears it. The release counts as
            // this frame's change, so a fresh press later in the queue waits a frame and the
            // release stays visible. The mouse is listed even when it is up.
            changed.push_back(0);
            for (const TouchSlot& touch : _touches)
                changed.push_back(touch.PointerId());
            for (size_t key = 0; key < KeyCount; ++key)
                if (_keysHeld[key])
                    changed.push_back(-1 - int(key));
            CancelEverything();
            continue;
        }
        int channel = channelOf(event);
        // Once a channel waits, its later events wait too, moves included, which keeps them in
        // order.
        if (has(waiting, channel)) {
            later.push_back(event);
            continue;
        }
        // Down, up, down of one key in a single queue takes three frames: the first down is
        // applied now, the up next frame and the second down in the one after. A quick press is
        // therefore still seen as held for a frame. Moves are not changes, so many can be applied
        // in one frame.
        if (Changes(event)) {
            if (has(changed, channel)) {
                waiting.push_back(channel);
                later.push_back(event);
                continue;
            }
            changed.push_back(channel);
        }
        Apply(event);
    }
    _queue = std::move(later);
}

// Compares the event with the held state, so a repeated key or a second release is no change and
// uses up no turn.
bool Controls::Changes(const PlatformEvent& event) const {
    switch (event.type) {
    case PlatformEvent::Type::PointerDown:
    case PlatformEvent::Type::PointerUp: {
        bool down = event.type == PlatformEvent::Type::PointerDown;
        if (event.finger == 0)
            return _mouseHeld != down;
        const TouchSlot* touch = Touch(event.finger - 1);
        return (touch && touch->IsDown()) != down;
    }
    case PlatformEvent::Type::KeyDown:
        return event.key != Key::Unknown && !event.repeat && !KeyHeld(event.key);
    case PlatformEvent::Type::KeyUp:
        return KeyHeld(event.key);
    default:
        return false;
    }
}

void Controls::Apply(const PlatformEvent& event) {
    using Type = PlatformEvent::Type;
    if (event.type == Type::KeyDown || event.type == Type::KeyUp) {
        // Leaves key repeats, unknown keys and releases of keys not held out of the pressed and
        // released sets.
        if (!Changes(event))
            return;
        bool down = event.type == Type::KeyDown;
        _keysHeld[size_t(event.key)] = down;
        (down ? _keysPressed : _keysReleased)[size_t(event.key)] = true;
        return;
    }

    Vector2 position = GameScreen::WindowToScreen(event.position);
    if (event.finger == 0) {
        _mousePosition = position;
        _primaryPosition = position;
        // The position is taken from each mouse event, but the button and its transition alter
        // only on a real change.
        if (Changes(event)) {
            _mouseHeld = event.type == Type::PointerDown;
            _mouseTransition = _mouseHeld ? PointerTransition::Pressed : PointerTransition::Released;
        }
        return;
    }

    int slot = event.finger - 1;
    if (slot < 0 || slot >= MaxTouches)
        return;
    TouchSlot* touch = FindSlot(slot);
    // A finger already down does not begin again; a second down for it falls to the branch below
    // and counts as movement. An ended touch of this slot cannot still be listed, because its
    // channel has already changed this frame and the new press waits.
    if (event.type == Type::PointerDown && !(touch && touch->IsDown())) {
        TouchSlot began{.slot = slot,
                        .phase = FingerPhase::Began,
                        .position = position,
                        .startPosition = position,
                        .startTime = World::Current().RealTime()};
        // Inserting before the first higher slot keeps _touches sorted by slot.
        auto place = std::find_if(_touches.begin(), _touches.end(), [&](const TouchSlot& t) { return t.slot > slot; });
        touch = &*_touches.insert(place, began);
    } else if (touch && touch->IsDown()) {
        // Adds up over the frame: moves from x = 10 to 14 and then 17 give a delta of 7.
        touch->delta += position - touch->position;
        touch->position = position;
        if (event.type == Type::PointerUp) {
            touch->phase = FingerPhase::Ended;
            // A tap must be both short and near its start. Only the end points are compared, so a
            // finger that wandered off and came back can still tap.
            touch->tapped = World::Current().RealTime() - touch->startTime <= TapSeconds &&
                            glm::distance(touch->position, touch->startPosition) <= TapRadius;
        } else if (touch->phase != FingerPhase::Began && touch->delta != Vector2(0)) {
            touch->phase = FingerPhase::Moved;
        }
    } else {
        return;
    }
    // Reached only when a touch began or moved; a move or lift for a finger that is not down has
    // returned above.
    _lastTouchPositions[size_t(slot)] = touch->position;
    if (slot == 0)
        _primaryPosition = touch->position;
}

void Controls::CancelEverything() {
    for (size_t key = 0; key < KeyCount; ++key)
        if (_keysHeld[key]) {
            _keysHeld[key] = false;
            _keysReleased[key] = true;
        }
    // Touches that already ended this frame are not down, so they keep their phase and any tap.
    for (TouchSlot& touch : _touches)
        if (touch.IsDown()) {
            touch.phase = FingerPhase::Cancelled;
            touch.tapped = false;
        }
    if (_mouseHeld) {
        _mouseHeld = false;
        _mouseTransition = PointerTransition::Cancelled;
    }
}

void Controls::UpdateActions() {
    // Works on a copy because handlers may enable other actions, which adds to _actions during the
    // loop. Those wait for the next update, while one disabled or destroyed by an earlier handler
    // is skipped.
    std::vector<Ref<ControlAction>> actions = _actions;
    for (const Ref<ControlAction>& ref : actions)
        if (ControlAction* action = ref.Get(); action && action->IsEnabled())
            action->Update(*this);
    // Disabling leaves the entry in place until this sweep.
    std::erase_if(_actions, [](const Ref<ControlAction>& ref) { return !ref || !ref->IsEnabled(); });
}

void Controls::SendPointerFrame() {
    std::vector<PointerFrame> frames;
    // The mouse takes part only once an event has given it a position.
    if (_mousePosition)
        frames.push_back({0, *_mousePosition, _mouseTransition});
    for (const TouchSlot& touch : _touches) {
        PointerTransition transition = touch.phase == FingerPhase::Began       ? PointerTransition::Pressed
                                       : touch.phase == FingerPhase::Ended     ? PointerTransition::Released
                                       : touch.phase == FingerPhase::Cancelled ? PointerTransition::Cancelled
                                                                               : PointerTransition::None;
        frames.push_back({touch.PointerId(), touch.position, transition});
    }
    PointerInput* input = ActiveInput();
    // Runs even without an active input, passing false and the default threshold.
    _pointers.Run(frames, input != nullptr, input ? input->DragThreshold() : PointerInput::DefaultDragThreshold);
}

void Controls::ActionEnabled(ControlAction& action) {
    // An action disabled and enabled again before the sweep is still listed; a second entry would
    // update it twice a frame.
    for (const Ref<ControlAction>& ref : _actions)
        if (ref.Get() == &action)
            return;
    _actions.emplace_back(&action);
}

void Controls::InputAdded(PointerInput& input) {
    for (const Ref<PointerInput>& ref : _inputs)
        if (ref.Get() == &input)
            return;
    std::erase_if(_inputs, [](const Ref<PointerInput>& ref) { return !ref; });
    _inputs.emplace_back(&input);
}
