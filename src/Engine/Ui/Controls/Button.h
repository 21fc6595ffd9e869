#pragma once

#include "Engine/Ui/Controls/Pressable.h"

/// A pressable that reports a click: a release over it after a press on it, with no drag begun, while it is
/// interactable. Presses and releases are reported whether it is interactable or not.
class Button : public Pressable, public IPointerClick {
public:
    static void Describe(Fields<Button>& fields);

    Event<PointerEvent&> PressedDown;
    Event<PointerEvent&> ReleasedUp;
    Event<> Clicked;

    void OnPointerClick(PointerEvent& event) override;
    /// Clicks by code, as a finger would; nothing when not interactable.
    void Click();

protected:
    void OnPress(PointerEvent& event) override { PressedDown.Raise(event); }
    void OnRelease(PointerEvent& event) override { ReleasedUp.Raise(event); }
};
