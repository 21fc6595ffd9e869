#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Math/Curve.h"
#include "Utilities/UI/ColorSchemeComponent.h"

namespace Quib::UI {

/// Blends a colour-scheme component's groups to another scheme over time, eased by a curve.
class ColorSchemeAnimator : public Component {
public:
    static void Describe(Fields<ColorSchemeAnimator>& fields);

    /// Duration in scaled seconds; 0 or less (or no scheme yet) repaints at once. A scheme of another colour count
    /// than the current one is ignored. The blend always ends on exactly the new scheme's colours.
    void Animate(Ref<::ColorScheme> scheme, float duration);
    /// The easing of the blend over 0 ... 1 of its duration.
    void SetAnimationCurve(Curve curve) { _animationCurve = std::move(curve); }

protected:
    void OnCreate() override;

private:
    Routine Blend(Ref<::ColorScheme> scheme, float duration);
    ColorSchemeComponent& Target();

    Ref<ColorSchemeComponent> _colorSchemeComponent;
    Curve _animationCurve = Curve::Linear(0, 0, 1, 1);
};

} // namespace Quib::UI
