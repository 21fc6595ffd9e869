#pragma once

#include "Engine/Ui/Graphics/UiGraphic.h"
#include "Engine/Ui/UiGroup.h"
#include "Framework/Extensions/TweenExtensions.h"

/// The fade targets of the interface's effects: a graphic fades by its colour's alpha, a group by its own. Tweens
/// made through them are tagged with the graphic or the group.
ZorvTools::Extensions::FadeTarget FadeOf(UiGraphic& graphic);
ZorvTools::Extensions::FadeTarget FadeOf(UiGroup& group);

/// Sets only the alpha (0..1) of the graphic's colour.
void SetAlpha(UiGraphic& graphic, float alpha);
