#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Input/PointerDispatch.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Window.h"

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <vector>

class ControlAction;
class IRaycaster;
class PointerInput;

/// Where a touch is in its life, as one frame sees it.
enum class FingerPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. A touch keeps its slot from the frame it goes down to the frame it lifts; the lowest
/// free slot goes to the next finger. Positions are game-screen pixels from the bottom left.
struct TouchSlot {
    int slot = 0; ///< 0 for the first finger; its pointer id is slot + 1
    FingerPhase phase = FingerPhase::Began;
    Vector2 position{0};
    Vector2 delta{0}; ///< movement in this frame
    Vector2 startPosition{0};
    double startTime = 0; ///< real seconds of the world's clock
    bool tapped = false; ///< Ended this frame within TapSeconds of going down and TapRadius of where it did

    int PointerId() const { return slot + 1; }
    bool IsDown() const { return phase != FingerPhase::Ended && phase != FingerPhase::Cancelled; }
};

/// The player's controls for one world: keys, the mouse, touches, the on-screen stick, input actions and the
/// pointer events. The window's events are fed in between frames and take effect in the next frame's
/// platform-events phase, where the keys, touches and actions change and the actions raise their notices; the
/// pointer events follow in the pointer phase.
///
/// Each finger and key changes at most once a frame: a press and release that arrive together are seen in two
/// frames, so every press lasts at least one frame. Losing focus or being minimised lets go of every key and
/// cancels every touch and the mouse button.
class Controls : public WorldSystem {
public:
    static constexpr int MaxTouches = 10;
    /// Real seconds and game-screen pixels within which a lifted touch counts as a tap.
    static constexpr double TapSeconds = 0.3;
    static constexpr float TapRadius = 30.0f;

    /// Adds the controls to the world, or gives the ones it has.
    static Controls& Install(World& world);
    /// The current world's controls; throws std::logic_error when it has none.
    static Controls& Current();
    /// The current world's controls, or nullptr when there is no world or it has none.
    static Controls* Find();

    /// Queues the window's events (the input ones; others are ignored) for the next platform-events phase.
    void Feed(std::span<const PlatformEvent> events);
    void Feed(const PlatformEvent& event) { Feed(std::span(&event, 1)); }

    /// Went down in this frame; keyboard auto-repeat does not count.
    bool KeyPressed(Key key) const { return Flag(_keysPressed, key); }
    bool KeyHeld(Key key) const { return Flag(_keysHeld, key); }
    bool KeyReleased(Key key) const { return Flag(_keysReleased, key); }
    /// Escape or the phone's back key went down in this frame.
    bool BackPressed() const { return KeyPressed(Key::Escape) || KeyPressed(Key::Back); }

    /// Where the mouse was last seen, in game-screen pixels; empty before it has moved.
    std::optional<Vector2> MousePosition() const { return _mousePosition; }
    bool MouseHeld() const { return _mouseHeld; }
    /// The touches of this frame, by slot: those down and those that ended or were cancelled in it.
    const std::vector<TouchSlot>& Touches() const { return _touches; }
    /// The touch in a slot this frame, or nullptr.
    const TouchSlot* Touch(int slot) const;
    /// The mouse or the first touch, whichever moved last.
    Vector2 PointerPosition() const { return _primaryPosition; }
    /// The mouse button or the first touch is down.
    bool PointerHeld() const;
    /// Where the touch in a slot is, or was when it lifted; zero before any.
    Vector2 LastTouchPosition(int slot) const;

    /// The on-screen stick, -1..1 on both axes; zero when it is let go.
    Vector2 ScreenStickValue() const { return _screenStick; }
    void SetScreenStickValue(Vector2 value) { _screenStick = value; }

    /// Raycasters are asked for hits once per pointer per frame. One that is an Object (a component) is dropped
    /// when it dies; any other must be removed before it goes.
    void AddRaycaster(IRaycaster& raycaster);
    void RemoveRaycaster(IRaycaster& raycaster);
    /// Whether pointer events are sent: while some PointerInput is active and enabled.
    bool PointerEventsOn() const;
    PointerDispatch& Pointers() { return _pointers; }

    void RunPhase(FramePhase phase) override;

private:
    friend class ControlAction;
    friend class PointerInput;

    static constexpr size_t KeyCount = size_t(Key::Backquote) + 1;
    using KeyFlags = std::array<bool, KeyCount>;
    static bool Flag(const KeyFlags& flags, Key key) { return key != Key::Unknown && flags[size_t(key)]; }

    void BeginFrame();
    void TakeQueuedEvents();
    /// Whether a press, release or key event changes what is held.
    bool Changes(const PlatformEvent& event) const;
    void Apply(const PlatformEvent& event);
    void CancelEverything();
    TouchSlot* FindSlot(int slot);
    void UpdateActions();
    void SendPointerFrame();

    PointerInput* ActiveInput() const;
    void ActionEnabled(ControlAction& action);
    void InputAdded(PointerInput& input);

    std::deque<PlatformEvent> _queue;
    KeyFlags _keysHeld{}, _keysPressed{}, _keysReleased{};
    std::optional<Vector2> _mousePosition;
    bool _mouseHeld = false;
    PointerTransition _mouseTransition = PointerTransition::None;
    bool _mouseMoved = false;
    std::vector<TouchSlot> _touches; ///< ordered by slot
    std::array<Vector2, MaxTouches> _lastTouchPositions{};
    Vector2 _primaryPosition{0};
    Vector2 _screenStick{0};

    std::vector<Ref<ControlAction>> _actions; ///< enabled ones, in the order they were enabled
    std::vector<Ref<PointerInput>> _inputs;
    PointerDispatch _pointers;
};
