/*
 * Places one rectangle of a canvas inside the screen's safe area by way of its anchors. Apply runs
 * once by itself, at creation or a frame after the start as _callInStart chooses; a later change
 * of screen or canvas takes another call. The arithmetic is left to FitSafeArea and AnchorsFor.
 */
#include "Framework/Components/SafeAreaCanvas.h"

#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/Components/SafeAreaFit.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_COMPONENT(ZorvTools::SafeAreaCanvas, Component);

namespace ZorvTools {

void SafeAreaCanvas::Describe(Fields<SafeAreaCanvas>& fields) {
    fields.Add("_canvas", &SafeAreaCanvas::_canvas);
    fields.Add("_safeZoneRectTransform", &SafeAreaCanvas::_safeZoneRectTransform);
    fields.Add("_callInStart", &SafeAreaCanvas::_callInStart);
    fields.Add("_negateSafeZoneBy", &SafeAreaCanvas::_negateSafeZoneBy);
}

void SafeAreaCanvas::OnCreate() {
    if (!_callInStart)
        Apply();
}

void SafeAreaCanvas::OnStart() {
    if (_callInStart)
        Quib::Extensions::DelayedFrames(
            *this,
            [self = Ref<SafeAreaCanvas>(this)] {
                // The component can be gone by the time the frame has passed, so the delayed call
                // holds a Ref and checks it.
                if (SafeAreaCanvas* live = self.Get())
                    live->Apply();
            },
            1);
}

void SafeAreaCanvas::Apply() {
    Canvas* canvas = _canvas.Get();
    UiRect* zone = _safeZoneRectTransform.Get();
    if (!canvas || !zone)
        return;
    const UiRect* canvasRect = canvas->Owner().GetComponent<UiRect>();
    if (!canvasRect)
        return;
    const Rect pixels = canvasRect->GetRect();
    // AnchorsFor divides by this size, so a canvas with no extent yet leaves the anchors as they
    // were.
    if (pixels.width <= 0.0f || pixels.height <= 0.0f)
        return;
    const Rect area = FitSafeArea(GameScreen::SafeArea(), GameScreen::Size(), _negateSafeZoneBy);
    const SafeAreaAnchors anchors = AnchorsFor(area, {pixels.width, pixels.height});
    zone->SetAnchors(anchors.min, anchors.max);
}

} // namespace ZorvTools
