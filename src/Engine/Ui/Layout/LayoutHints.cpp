/*
 * Holds an object's own layout sizes and a flag to leave it out, and asks for a new layout
 * whenever one changes.
 */
#include "Engine/Ui/Layout/LayoutHints.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Layout/LayoutRebuild.h"
#include "Engine/Ui/UiRect.h"

REGISTER_COMPONENT(LayoutHints, Component);

void LayoutHints::Describe(Fields<LayoutHints>& fields) {
    fields.Add("_min", &LayoutHints::_min);
    fields.Add("_preferred", &LayoutHints::_preferred);
    fields.Add("_flexible", &LayoutHints::_flexible);
    fields.Add("_leftOut", &LayoutHints::_leftOut);
}

void LayoutHints::SetMinSize(Vector2 size) {
    _min = size;
    Changed();
}

void LayoutHints::SetPreferredSize(Vector2 size) {
    _preferred = size;
    Changed();
}

void LayoutHints::SetFlexible(Vector2 weights) {
    _flexible = weights;
    Changed();
}

void LayoutHints::SetLeftOut(bool ignores) {
    _leftOut = ignores;
    Changed();
}

LayoutSizes LayoutHints::SizesAlong(int axis) const {
    return {_min[axis], _preferred[axis], _flexible[axis]};
}

void LayoutHints::OnEnable() {
    Changed();
}

// The layout must also run without these hints, so Changed doesn't test whether the component is
// active.
void LayoutHints::OnDisable() {
    Changed();
}

void LayoutHints::Changed() {
    // An object whose transform isn't a UiRect is skipped; unlike the fitters, hints don't create
    // one.
    if (auto* rect = dynamic_cast<UiRect*>(&GetTransform()))
        LayoutRebuild::MarkDirty(*rect);
}
