/*
 * Sets the size of its own rectangle from a ratio and one known measure, either its other side or
 * the parent's size. Each setter marks the layout dirty, and the sizes change later when the
 * layout calls ArrangeAlong per axis.
 */
#include "Engine/Ui/Layout/AspectFitter.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Layout/LayoutRebuild.h"
#include "Engine/Ui/UiRect.h"

#include <algorithm>

REGISTER_COMPONENT(AspectFitter, Component);
REGISTER_ENUM(AspectRule, {"Off", 0}, {"HeightFromWidth", 1}, {"WidthFromHeight", 2}, {"InsideParent", 3},
              {"CoverParent", 4});

void AspectFitter::Describe(Fields<AspectFitter>& fields) {
    fields.Add("_mode", &AspectFitter::_mode);
    fields.Add("_ratio", &AspectFitter::_ratio);
}

void AspectFitter::OnCreate() {
    UiRect::Ensure(Owner());
}

void AspectFitter::OnEnable() {
    Changed();
}

void AspectFitter::SetMode(AspectRule mode) {
    _mode = mode;
    Changed();
}

void AspectFitter::SetRatio(float ratio) {
    // Kept above 0 because ArrangeAlong divides by it.
    _ratio = std::max(ratio, 1e-4f);
    Changed();
}

// An inactive fitter marks nothing; OnEnable does it later.
void AspectFitter::Changed() {
    if (IsActiveAndEnabled())
        LayoutRebuild::MarkDirty(UiRect::Ensure(Owner()));
}

void AspectFitter::ArrangeAlong(int axis) {
    UiRect& rect = UiRect::Ensure(Owner());
    Vector2 size = rect.Size();
    switch (_mode) {
    case AspectRule::Off:
        return;
    case AspectRule::HeightFromWidth:
        // Waits for the y pass, when the width has been set.
        if (axis == 1)
            rect.SetSizeAlong(1, size.x / _ratio);
        return;
    case AspectRule::WidthFromHeight:
        if (axis == 0)
            rect.SetSizeAlong(0, size.y * _ratio);
        return;
    case AspectRule::InsideParent:
    case AspectRule::CoverParent: {
        UiRect* parent = rect.ParentRect();
        // Both sides are set in the x pass, so the y pass has nothing left to do.
        if (!parent || axis == 1)
            return;
        Vector2 room = parent->Size();
        // For a 400 by 200 parent and ratio 1, inside gives min(400, 200) = 200 and cover gives
        // max = 400, each a centred square.
        float width =
            _mode == AspectRule::InsideParent ? std::min(room.x, room.y * _ratio) : std::max(room.x, room.y * _ratio);
        rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
        rect.SetAnchoredPosition(Vector2(0.0f));
        rect.SetSize({width, width / _ratio});
        return;
    }
    }
}
