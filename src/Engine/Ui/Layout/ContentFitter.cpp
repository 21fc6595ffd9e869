#include "Engine/Ui/Layout/ContentFitter.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Layout/LayoutRebuild.h"
#include "Engine/Ui/UiRect.h"

REGISTER_COMPONENT(ContentFitter, Component);
REGISTER_ENUM(FitTo, {"Nothing", 0}, {"Min", 1}, {"Preferred", 2});

void ContentFitter::Describe(Fields<ContentFitter>& fields) {
    fields.Add("_horizontal", &ContentFitter::_horizontal);
    fields.Add("_vertical", &ContentFitter::_vertical);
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

void ContentFitter::ArrangeAlong(int axis) {
    FitTo mode = Fit(axis);
    if (mode == FitTo::Nothing)
        return;
    UiRect& rect = UiRect::Ensure(Owner());
    LayoutSizes sizes = LayoutRebuild::Measure(rect, axis);
    rect.SetSizeAlong(axis, mode == FitTo::Min ? sizes.min : sizes.preferred);
}
