#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

#include <functional>

class UiImage;
class UiRect;

namespace ZorvTools::Input {

/// Shows the on-screen stick where a finger goes down and hides it when the finger lifts; the stick's value comes
/// from elsewhere. Sits on the interface under a canvas.
class OnScreenStickController : public Component, public IPointerDown, public IPointerUp {
public:
    static void Describe(Fields<OnScreenStickController>& fields);

    /// When set and false, a finger going down shows nothing.
    std::function<bool()> AvailabilityCondition;

    bool IsShown() const { return _isShown; }
    /// Makes the stick transparent and switches its back image off.
    void HideStick();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<UiImage> _stickImage;
    Ref<UiImage> _backImage; ///< optional
    Color _stickColor = Color::White;
    Ref<UiRect> _canvasTransform;
    bool _isShown = true;
};

} // namespace ZorvTools::Input
