/*
 * Moves the colours of a ColorSchemeComponent to a new scheme over several frames. Animate either
 * hands the scheme over for an immediate repaint or stores it silently and starts Blend, which
 * paints the groups itself. The component therefore already reports the new scheme while its
 * graphics are still changing.
 */
#include "Utilities/UI/ColorSchemeAnimator.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

#include <vector>

namespace Quib::UI {

REGISTER_COMPONENT(ColorSchemeAnimator, Component);

void ColorSchemeAnimator::Describe(Fields<ColorSchemeAnimator>& fields) {
    fields.Add("_colorSchemeComponent", &ColorSchemeAnimator::_colorSchemeComponent);
    fields.Add("_animationCurve", &ColorSchemeAnimator::_animationCurve);
}

void ColorSchemeAnimator::OnCreate() {
    if (!Owner().GetComponent<ColorSchemeComponent>())
        Owner().AddComponent<ColorSchemeComponent>();
    if (!_colorSchemeComponent.Get())
        _colorSchemeComponent = Owner().GetComponent<ColorSchemeComponent>();
}

ColorSchemeComponent& ColorSchemeAnimator::Target() {
    return *_colorSchemeComponent;
}

void ColorSchemeAnimator::Animate(Ref<::ColorScheme> scheme, float duration) {
    ColorSchemeComponent& target = Target();
    const ::ColorScheme* current = target.GetColorScheme().Get();
    if (duration <= 0 || !current) {
        target.SetColorScheme(scheme);
        return;
    }
    // Blend pairs start colours and scheme colours by index, so both schemes need the same length.
    if (!scheme.Get() || current->Length() != scheme->Length())
        return;
    target.SetColorSchemeWithoutRefresh(scheme);
    // Two blends would overwrite each other's colours. The new one starts from the colours on
    // screen, not from those of the old scheme.
    StopAllRoutines();
    StartRoutine(Blend(scheme, duration));
}

Routine ColorSchemeAnimator::Blend(Ref<::ColorScheme> scheme, float duration) {
    std::vector<Color> start;
    for (int i = 0; i < scheme->Length(); ++i)
        start.push_back(Target().GetGraphicColor(i));
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // The clamp keeps a curve that overshoots 0 ... 1 from pushing colours past either end.
        const float t = Clamp(_animationCurve.Evaluate(elapsed / duration), 0.0f, 1.0f);
        for (int i = 0; i < int(start.size()); ++i)
            Target().SetGraphicsColor(i, Lerp(start[size_t(i)], (*scheme)[i], t));
        co_await NextFrame();
    }
    // The loop ends without painting the end point: with duration 1 and frames of 0.4 it paints at
    // 0, 0.4 and 0.8, then stops at 1.2.
    for (int i = 0; i < int(start.size()); ++i)
        Target().SetGraphicsColor(i, (*scheme)[i]);
}

} // namespace Quib::UI
