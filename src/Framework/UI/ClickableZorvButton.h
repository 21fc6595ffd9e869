#pragma once

#include "Engine/Ui/UiRect.h"
#include "Framework/UI/ZorvButton.h"

namespace ZorvTools::UI {

/// A button that squashes its rectangle to a lower height while pressed; it does nothing while not interactable,
/// except that a press it squashed always comes back to rest on release.
class ClickableZorvButton : public ZorvButton {
public:
    static void Describe(Fields<ClickableZorvButton>& fields);

    /// Also sets the pressed height to the button's own height less 15.
    void Reset() override;

    static constexpr float PressedHeightDrop = 15.0f;

protected:
    void OnCreate() override;
    void OnPress(PointerEvent& event) override;
    void OnRelease(PointerEvent& event) override;

private:
    /// Vertical size delta while pressed, canvas units.
    float _pressedHeight = 0;
    /// The group's rectangle when there is a group, else the button's own.
    Ref<UiRect> _transform;
    float _initHeight = 0;
    /// Squashed by a press and not yet released; not copied, since a copy is not held.
    bool _isSquashed = false;
};

} // namespace ZorvTools::UI
