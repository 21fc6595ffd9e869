#pragma once

#include "Engine/Math/Vector.h"
#include "Items/InputItemModule.h"

class BlenderBox;

/// The blender's button: pressing it pushes it in and runs the motor, letting go lets it spring back and the motor
/// run down. The blender switches it on when blending begins.
class BlenderInteractionModule : public InputItemModule {
public:
    /// Seconds the button takes to move in or out.
    static constexpr float MoveTime = 0.5f;

    static void Describe(Fields<BlenderInteractionModule>& fields);

    void OnItemGestureStarted(Item& item, PointerEvent& eventData) override;
    void OnItemGestureEnded(Item& item, PointerEvent& eventData) override;

    /// Whether a press is held.
    bool IsPressed() const { return _isPressed; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MoveTo(Vector3 localPosition);

    Ref<BlenderBox> _blender;
    Vector3 _defaultPosition{0};
    Vector3 _interactPosition{0};
    bool _isPressed = false;
};
