/*
 * Resizes its own rectangle to the measured content, one axis per layout pass, and can then scale
 * the object down to fit its parent.
 */
#include "Engine/Ui/Layout/ContentFitter.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Layout/LayoutRebuild.h"
#include "Engine/Ui/UiRect.h"

#include <algorithm>

REGISTER_COMPONENT(ContentFitter, Component);
REGISTER_ENUM(FitTo, {"Nothing", 0}, {"Min", 1}, {"Preferred", 2});

void ContentFitter::Describe(Fields<ContentFitter>& fields) {
    fields.Add("_horizontal", &ContentFitter::_horizontal);
    fields.Add("_vertical", &ContentFitter::_vertical);
    fields.Add("_shrinkToParent", &ContentFitter::_shrinkToParent);
}

void ContentFitter::OnCreate() {
    UiRect::Ensure(Owner());
}

void ContentFitter::OnEnable() {
    LayoutRebuild::MarkDirty(UiRect::Ensure(Owner()));
}

void ContentFitter::SetFit(int axis, FitTo mode) {
    (axis == 0 ? _horizontal : _vertical) = mode;
    if (IsActiveAndEnabled())
        LayoutRebuild::MarkDirty(UiRect::Ensure(Owner()));
}

void ContentFitter::SetShrinksToParent(bool shrinks) {
    _shrinkToParent = shrinks;
    if (IsActiveAndEnabled())
        LayoutRebuild::MarkDirty(UiRect::Ensure(Owner()));
}

void ContentFitter::ArrangeAlong(int axis) {
    FitTo mode = Fit(axis);
    // An axis that isn't fitted keeps its size, and its pass doesn't touch the scale either.
    if (mode == FitTo::Nothing)
        return;
    UiRect& rect = UiRect::Ensure(Owner());
    LayoutSizes sizes = LayoutRebuild::Measure(rect, axis);
    rect.SetSizeAlong(axis, mode == FitTo::Min ? sizes.min : sizes.preferred);
    if (_shrinkToParent)
        ShrinkToParent(rect);
}

// Checks both axes on each call, so the last fitted pass settles the scale with both sizes known.
void ContentFitter::ShrinkToParent(UiRect& rect) {
    const UiRect* parent = rect.ParentRect();
    if (!parent)
        return;
    // Starts at 1, so the object never grows and returns to full size once it fits. A 500 by 300
    // rectangle in 400 by 200 gets min(0.8, 0.667) = 0.667 on both axes.
    float scale = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        float size = rect.Size()[axis];
        float room = parent->Size()[axis];
        if (Fit(axis) != FitTo::Nothing && size > room && size > 0.0f)
            scale = std::min(scale, std::max(room, 0.0f) / size);
    }
    // Written only when it differs, which spares a needless transform change.
    if (rect.LocalScale() != Vector3(scale))
        rect.SetLocalScale(Vector3(scale));
}
