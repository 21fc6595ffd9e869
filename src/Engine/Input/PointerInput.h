#pragma once

#include "Engine/Input/ControlMap.h"
#include "Engine/Scene/Component.h"

#include <memory>

/// The switch of the pointer events: they are sent while a PointerInput is active and enabled, and nothing is sent
/// while none is. Switching the last one off ends the presses in progress as cancelled (up and end drag, never a
/// click) and leaves what the pointers hovered. A finger that was already down when it comes back on counts from
/// its next press. The world needs Controls installed.
///
/// It also carries the interface's actions, in the map "UI":
/// "Point" (tracking the mouse or first touch position), "Click" and "Hold" (buttons: that pointer held),
/// "Cancel" (button: the back button), "PointFinger2" (tracking the second touch's position),
/// "HoldFinger2" (button: a second touch held) and "ThreeFingersTap" (button: a third touch tapped).
/// Point, Click and Cancel are enabled and disabled with the component; the others by whoever reads them.
class PointerInput : public Component {
public:
    static constexpr float DefaultDragThreshold = 10.0f;

    static void Describe(Fields<PointerInput>& fields);
    PointerInput();

    /// Game-screen pixels a press moves before its drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    ControlMap& Actions() const { return *_actions; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _dragThreshold = DefaultDragThreshold;
    std::unique_ptr<ControlMap> _actions;
};
