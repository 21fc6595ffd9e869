/*
 * Turns the readings of an action's bindings into started, performed and cancelled notices.
 * Enabling registers the action with Controls and takes a first reading; Update then compares
 * fresh readings with the kept state and raises what changed. State is written before a notice
 * goes out, because a handler may disable or destroy the action in the middle of Update.
 */
#include "Engine/Input/ControlAction.h"

#include "Engine/Input/Controls.h"

namespace {

/// A button counts as pressed from half way.
constexpr float PressPoint = 0.5f;

uint64_t CurrentFrame() {
    return World::Exists() ? World::Current().Frame() : 0;
}

} // namespace

ControlAction::ControlAction(std::string name, ActionKind kind, ControlMap* map)
    : _name(std::move(name)), _kind(kind), _map(map) {}

ControlAction::~ControlAction() = default;

ControlAction& ControlAction::Bind(ControlBinding binding) {
    _bindings.push_back(std::move(binding));
    // Update compares old and new readings index by index, so an enabled action needs one last
    // reading for each binding. Taking the current value as that baseline means that binding alone
    // does not count as a change.
    if (_enabled)
        _lastReads.push_back(_bindings.back().Read(Controls::Current()));
    return *this;
}

void ControlAction::Enable() {
    if (_enabled)
        return;
    // Current throws when there is no Controls. That happens before _enabled is set, so a failed
    // call leaves the action disabled.
    Controls& controls = Controls::Current();
    controls.ActionEnabled(*this);
    _enabled = true;
    _lastReads = ReadAll(controls);
    // A key held now reads 1, so the wait begins. Updates that still read 1 raise nothing, the
    // first one below 0.5 ends the wait, and only a later press starts the action.
    _waitForRelease = _kind == ActionKind::Button && glm::length(Strongest(_lastReads)) >= PressPoint;
}

void ControlAction::Disable() {
    if (!_enabled)
        return;
    // Cleared before the notice, so a Cancelled handler sees a disabled action at zero.
    _enabled = false;
    _waitForRelease = false;
    _value = Vector2(0);
    if (_ongoing) {
        _ongoing = false;
        Cancel();
    }
}

// Frame 0 stands for never, so notices raised in frame 0 or without a world are not reported here.
bool ControlAction::StartedThisFrame() const {
    return _startedFrame != 0 && _startedFrame == CurrentFrame();
}

bool ControlAction::PerformedThisFrame() const {
    return _performedFrame != 0 && _performedFrame == CurrentFrame();
}

bool ControlAction::CancelledThisFrame() const {
    return _cancelledFrame != 0 && _cancelledFrame == CurrentFrame();
}

std::vector<Vector2> ControlAction::ReadAll(const Controls& controls) const {
    std::vector<Vector2> reads;
    reads.reserve(_bindings.size());
    for (const ControlBinding& binding : _bindings)
        reads.push_back(binding.Read(controls));
    return reads;
}

Vector2 ControlAction::Strongest(const std::vector<Vector2>& reads) {
    Vector2 strongest{0};
    // Readings are chosen, not added: (0.6, 0) and (0, 0.8) give (0, 0.8). On equal lengths the
    // earlier binding wins.
    for (Vector2 read : reads)
        if (glm::length(read) > glm::length(strongest))
            strongest = read;
    return strongest;
}

void ControlAction::Update(const Controls& controls) {
    std::vector<Vector2> reads = ReadAll(controls);
    std::vector<Vector2> lastReads = std::exchange(_lastReads, reads);

    if (_kind == ActionKind::Track) {
        // The first changed binding in bind order gives the value, with at most one notice per
        // update.
        for (size_t i = 0; i < reads.size(); ++i)
            if (reads[i] != lastReads[i]) {
                _value = reads[i];
                Perform();
                return;
            }
        return;
    }

    Vector2 strongest = Strongest(reads);
    if (_kind == ActionKind::Button) {
        bool pressed = glm::length(strongest) >= PressPoint;
        if (_waitForRelease) {
            _waitForRelease = pressed;
            return;
        }
        _value = strongest;
        if (pressed && !_ongoing) {
            _ongoing = true;
            // A Started handler may destroy the action, which empties self, or disable it, which
            // clears _ongoing. Either way Perform must not follow.
            Ref<ControlAction> self(this);
            Start();
            if (self && _ongoing)
                Perform();
        } else if (!pressed && _ongoing) {
            _ongoing = false;
            Cancel();
        }
        return;
    }

    bool moved = strongest != Vector2(0);
    if (moved && !_ongoing) {
        _ongoing = true;
        _value = strongest;
        Ref<ControlAction> self(this);
        Start();
        if (self && _ongoing)
            Perform();
    } else if (moved && strongest != _value) {
        // An axis going 0, 0.3, 0.5, 0.5, 0 starts and performs at 0.3, performs at 0.5, stays
        // quiet on the repeat and cancels at 0.
        _value = strongest;
        Perform();
    } else if (!moved && _ongoing) {
        _ongoing = false;
        _value = Vector2(0);
        Cancel();
    }
}

void ControlAction::Start() {
    _startedFrame = CurrentFrame();
    Started.Raise(*this);
}

void ControlAction::Perform() {
    _performedFrame = CurrentFrame();
    Performed.Raise(*this);
}

void ControlAction::Cancel() {
    _cancelledFrame = CurrentFrame();
    Cancelled.Raise(*this);
}
