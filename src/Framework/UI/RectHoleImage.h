#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Tween/Tween.h"
#include "Framework/UI/BaseSpriteImage.h"

namespace ZorvTools::UI {

/// A shade over the whole element with a soft-edged rectangular hole, to put one part of the screen in focus.
/// Every setter redraws, even when the value is unchanged.
class RectHoleImage : public BaseSpriteImage {
public:
    static void Describe(Fields<RectHoleImage>& fields);

    /// The hole in the element's own space.
    Rect FocusedRect() const { return {_rect.x, _rect.y, _rect.z, _rect.w}; }
    void SetFocusedRect(const Rect& rect);
    Vector2 FocusedRectCenter() const { return FocusedRect().Center(); }
    /// Moves the hole so that its centre is center, keeping its size.
    void SetFocusedRectCenter(Vector2 center);
    Vector2 FocusedRectSize() const { return {_rect.z, _rect.w}; }
    void SetFocusedRectSize(Vector2 size);
    /// Width of the soft band around the hole, in canvas units.
    float Margin() const { return _margin; }
    void SetMargin(float margin);
    /// How far the clear part lies inside the hole's edge, in canvas units.
    float Padding() const { return _padding; }
    void SetPadding(float padding);
    /// 0 makes the hole the whole element, 1 the focused rectangle; stored as given, clamped when drawn.
    float RectLerp() const { return _rectLerp; }
    void SetRectLerp(float lerp);
    /// The hole shrunk by the padding on every side.
    Rect PaddingRect() const;
    /// The hole grown by the margin on every side.
    Rect MarnigRect() const;
    /// Tweens RectLerp from its current value to value over duration seconds.
    Tween DoLerpRect(float value, float duration);

    void BuildShape(ShapeMesh& shape) override;

private:
    Vector4 _rect{0.0f}; ///< x, y, width, height
    float _margin = 100.0f;
    float _padding = 0.0f;
    float _rectLerp = 1.0f;
};

} // namespace ZorvTools::UI
