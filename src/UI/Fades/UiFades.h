#pragma once

#include "Framework/Extensions/TweenExtensions.h"

class UiGroup;
class UiGraphic;
class SceneObject;
namespace ZorvTools::UI {
class IZorvUi;
}

/// What the framework's show and hide animations need of the interface's own pieces: each fades the piece's own
/// alpha and tags its tweens with the piece.
ZorvTools::Extensions::FadeTarget FadeOf(UiGroup& group);
/// A graphic fades through its colour's alpha.
ZorvTools::Extensions::FadeTarget FadeOf(UiGraphic& graphic);
/// element is the component that implements the interface, which the tweens are tagged with.
ZorvTools::Extensions::FadeTarget FadeOf(ZorvTools::UI::IZorvUi& element, const Object& id);

/// Sets only the alpha (0..1) of the graphic's colour.
void SetAlpha(UiGraphic& graphic, float alpha);
/// Tweens only the alpha of the graphic's colour to alpha (0..1) over seconds; the graphic is the tween's target.
Tween FadeGraphic(UiGraphic& graphic, float alpha, float seconds);

/// Moves an element's local position by offset, as the screens lift their bottom controls over the banner.
void LiftBy(Transform& transform, float offset);
