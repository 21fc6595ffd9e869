#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Scene/Component.h"

/// An on-screen stick on an interface element. A finger that goes down on it and moves gives the stick binding
/// its offset from where it went down, as a share of the range, at most 1 long. Letting go, or disabling the
/// stick, gives zero. Only the finger that pressed it moves it.
class ScreenStick : public Component, public IPointerDown, public IDrag, public IPointerUp {
public:
    static void Describe(Fields<ScreenStick>& fields);

    /// Game-screen pixels of movement for a full push.
    float Range() const { return _range; }
    void SetRange(float pixels) { _range = pixels; }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Let();

    float _range = 100.0f;
    std::optional<int> _pointer;
    Vector2 _origin{0};
};
