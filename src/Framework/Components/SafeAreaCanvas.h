#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiRect.h"

namespace ZorvTools {

/// Fits an area of the interface into the screen's safe area, away from notches and rounded corners, by setting
/// its anchors on the canvas. Margins can be given back on each side.
class SafeAreaCanvas : public Component {
public:
    static void Describe(Fields<SafeAreaCanvas>& fields);

    /// Sets the safe zone's anchors from the screen's safe area now.
    void Apply();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Canvas> _canvas;
    Ref<UiRect> _safeZoneRectTransform;
    /// Applies one frame after the start instead of at creation, for canvases that size themselves late.
    bool _callInStart = false;
    /// Pixels given back on the left (x), top (y), right (z) and bottom (w), never beyond the screen.
    Vector4 _negateSafeZoneBy{0.0f};
};

} // namespace ZorvTools
