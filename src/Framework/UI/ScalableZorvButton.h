#pragma once

#include "Framework/UI/ZorvButton.h"

namespace ZorvTools::UI {

/// A button that eases its scale down while pressed and back on release, in unscaled time; it does nothing while
/// not interactable, except that a press it scaled always eases back on release. Its tweens are tagged with the button.
class ScalableZorvButton : public ZorvButton {
public:
    static void Describe(Fields<ScalableZorvButton>& fields);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPress(PointerEvent& event) override;
    void OnRelease(PointerEvent& event) override;

private:
    void ScaleTo(Vector3 scale);

    Vector2 _pressScale{0.9f, 0.9f};
    /// Seconds.
    float _pressDuration = 0.1f;
    /// The group's transform when there is a group, else the button's own.
    Ref<Transform> _transform;
    /// Scaled down by a press and not yet released; not copied, since a copy is not held.
    bool _isPressed = false;
};

} // namespace ZorvTools::UI
