#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/ControlBinding.h"

#include <string>
#include <vector>

class Controls;
class ControlMap;

/// How an action turns its bindings' values into phases.
enum class ActionKind {
    /// Started and performed when pressed past half way, cancelled when let go. A button held while the action is
    /// enabled counts only after it is let go and pressed again.
    Button,
    /// A value at rest at zero: started and performed when it leaves zero, performed on every change, cancelled
    /// back at zero. Read at once when enabled, so a stick held at that moment starts it.
    Axis,
    /// Follows a value such as a position: performed on every change of a binding, taking that binding's value;
    /// never started or cancelled.
    Track,
};

/// A named action of a map, fed by its bindings. Actions update in the platform-events phase, and their
/// notices are raised there; a disabled action does neither, and disabling a started one raises cancelled.
/// Where several bindings act at once, the one pushed furthest gives the value.
class ControlAction : public Object {
public:
    ControlAction(std::string name, ActionKind kind, ControlMap* map);
    ~ControlAction() override;

    Event<ControlAction&> Started;
    Event<ControlAction&> Performed;
    Event<ControlAction&> Cancelled;

    const std::string& Name() const { return _name; }
    ActionKind Kind() const { return _kind; }
    /// The map that owns the action.
    ControlMap* Map() const { return _map; }

    ControlAction& Bind(ControlBinding binding);
    const std::vector<ControlBinding>& Bindings() const { return _bindings; }

    /// Enabling needs the world's Controls; it takes effect from the next platform-events phase.
    void Enable();
    void Disable();
    bool IsEnabled() const { return _enabled; }

    /// The last value read: buttons in x, 0..1.
    Vector2 Value() const { return _value; }
    /// A button held past half way, or a value away from zero, since it started.
    bool IsOngoing() const { return _ongoing; }
    /// Whether the notice was raised in the current frame.
    bool StartedThisFrame() const;
    bool PerformedThisFrame() const;
    bool CancelledThisFrame() const;

private:
    friend class Controls;

    std::vector<Vector2> ReadAll(const Controls& controls) const;
    static Vector2 Strongest(const std::vector<Vector2>& reads);
    /// Reads the bindings and raises what changed.
    void Update(const Controls& controls);
    void Start();
    void Perform();
    void Cancel();

    std::string _name;
    ActionKind _kind;
    ControlMap* _map;
    std::vector<ControlBinding> _bindings;
    std::vector<Vector2> _lastReads; ///< per binding, as last read
    bool _enabled = false;
    bool _waitForRelease = false; ///< a button that was held when enabled
    bool _ongoing = false;
    Vector2 _value{0};
    uint64_t _startedFrame = 0, _performedFrame = 0, _cancelledFrame = 0; ///< world frames, 0 for never
};
