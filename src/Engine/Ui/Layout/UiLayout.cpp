/*
 * Holds what layouts have in common: the padding, the alignment, the list of children to place and
 * the conversion from start-based positions to the rectangle's own. Changes to settings or to the
 * rectangle pass through SetDirty to LayoutRebuild, which later calls the subclass's measuring and
 * arranging methods; those use Children, AlignedStart and Place.
 */
#include "Engine/Ui/Layout/UiLayout.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Layout/LayoutRebuild.h"

REGISTER_COMPONENT(UiLayout, Component);
// The names are numbered row by row from the top, so value / 3 is the row and value % 3 the
// column: 5 is row 1, column 2, Right.
REGISTER_ENUM(Alignment, {"TopLeft", 0}, {"Top", 1}, {"TopRight", 2}, {"Left", 3}, {"Center", 4}, {"Right", 5},
              {"BottomLeft", 6}, {"Bottom", 7}, {"BottomRight", 8});

void Padding::Describe(Fields<Padding>& fields) {
    fields.Add("left", &Padding::left);
    fields.Add("right", &Padding::right);
    fields.Add("top", &Padding::top);
    fields.Add("bottom", &Padding::bottom);
}

void UiLayout::Describe(Fields<UiLayout>& fields) {
    fields.Add("_padding", &UiLayout::_padding);
    fields.Add("_contentAlignment", &UiLayout::_contentAlignment);
}

void UiLayout::OnCreate() {
    UiRect::Ensure(Owner());
}

void UiLayout::OnEnable() {
    SetDirty();
}

void UiLayout::OnDisable() {
    // SetDirty marks only while the layout is active and enabled, so this marks directly.
    if (auto* rect = dynamic_cast<UiRect*>(&GetTransform()))
        LayoutRebuild::MarkDirty(*rect);
}

void UiLayout::SetPadding(Padding padding) {
    _padding = padding;
    SetDirty();
}

void UiLayout::SetContentAlignment(Alignment alignment) {
    _contentAlignment = alignment;
    SetDirty();
}

// Changes that a rebuild itself makes start no further one, since MarkDirty ignores marks while it
// runs.
void UiLayout::OnRectChanged() {
    SetDirty();
}

void UiLayout::SetDirty() {
    if (IsActiveAndEnabled())
        LayoutRebuild::MarkDirty(Frame());
}

UiRect& UiLayout::Frame() const {
    return UiRect::Ensure(Owner());
}

std::vector<UiRect*> UiLayout::Children() const {
    std::vector<UiRect*> children;
    SceneObject& owner = Owner();
    for (size_t i = 0; i < owner.ChildCount(); ++i)
        if (auto* child = dynamic_cast<UiRect*>(&owner.Child(i).GetTransform());
            child && !LayoutRebuild::IsIgnored(*child))
            children.push_back(child);
    return children;
}

void UiLayout::Place(UiRect& child, int axis, float position, float size) const {
    // Positions count down from the top but y runs upward, so y is flipped: in a frame 200 high,
    // position 10 and size 30 become 160.
    child.PlaceAlong(axis, axis == 0 ? position : Frame().Size().y - position - size, size);
}

float UiLayout::AlignedStart(int axis, float blockSize) const {
    float room = Frame().Size()[axis] - _padding.Along(axis);
    float fraction = AlignmentFraction(_contentAlignment)[axis];
    // Along y the start side is the top, so a block aligned to the top has no offset.
    if (axis == 1)
        fraction = 1.0f - fraction;
    // In a frame 200 wide with padding 10 left and 30 right, a block of 60 at fraction 0.5 starts
    // at 10 + (160 - 60) * 0.5 = 60. A block larger than the room gets a negative offset and
    // spills past the start side unless the fraction is 0.
    return (axis == 0 ? _padding.left : _padding.top) + (room - blockSize) * fraction;
}
