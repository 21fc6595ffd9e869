/*
 * Sizes and places children one after another along _axis, and aligns or stretches them across it.
 * ChildSizes decides what a child counts for; MeasureAlong combines those figures into this
 * layout's own sizes, and ArrangeAlong asks for them again and turns them into positions.
 * Measuring an axis comes before arranging it, since a layout above sizes this one from the
 * measured totals. The setters end in SetDirty to ask for a rebuild.
 */
#include "Engine/Ui/Layout/StackLayout.h"

#include "Engine/Ui/Layout/LayoutRebuild.h"

#include <algorithm>

REGISTER_COMPONENT(StackLayout, UiLayout);
REGISTER_COMPONENT(RowLayout, StackLayout);
REGISTER_COMPONENT(ColumnLayout, StackLayout);

void StackLayout::Describe(Fields<StackLayout>& fields) {
    fields.Add("_axis", &StackLayout::_axis);
    fields.Add("_spacing", &StackLayout::_spacing);
    fields.Add("_controlsSize", &StackLayout::_controlsSize);
    fields.Add("_expands", &StackLayout::_expands);
    fields.Add("_reversed", &StackLayout::_reversed);
}

void StackLayout::SetAxis(int axis) {
    _axis = axis == 0 ? 0 : 1;
    SetDirty();
}

void StackLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}

// The axis indexes a two-element array unchecked, so it must be 0 or 1; SetAxis, by contrast,
// turns any nonzero value into 1.
void StackLayout::SetControlsChildSize(int axis, bool controls) {
    _controlsSize[size_t(axis)] = controls;
    SetDirty();
}

void StackLayout::SetExpandsChildren(int axis, bool expands) {
    _expands[size_t(axis)] = expands;
    SetDirty();
}

void StackLayout::SetReversed(bool reversed) {
    _reversed = reversed;
    SetDirty();
}

LayoutSizes StackLayout::ChildSizes(const UiRect& child, int axis) const {
    LayoutSizes sizes;
    if (_controlsSize[size_t(axis)]) {
        sizes = LayoutRebuild::Measure(child, axis);
    } else {
        // A child whose size is left alone counts with its current size as both min and preferred,
        // so it can never be squeezed.
        float size = child.Size()[axis];
        sizes = {size, size, 0.0f};
    }
    if (_expands[size_t(axis)])
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void StackLayout::MeasureAlong(int axis) {
    std::vector<UiRect*> children = Children();
    float padding = GetPadding().Along(axis);
    LayoutSizes total{padding, padding, 0.0f};
    bool along = axis == _axis;
    for (UiRect* child : children) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        if (along) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            // Across the stack the largest child decides, with padding added to each: children of
            // 50 and 80 with 10 of padding give 90. Along it, with spacing 5, the same children
            // give 10 + 130 + 5 = 145.
            total.min = std::max(total.min, sizes.min + padding);
            total.preferred = std::max(total.preferred, sizes.preferred + padding);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // Gaps lie only between children, so one child or none adds no spacing.
    if (along && children.size() > 1) {
        float gaps = _spacing * float(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    SetSizes(axis, total);
}

void StackLayout::ArrangeAlong(int axis) {
    std::vector<UiRect*> children = Children();
    if (_reversed)
        std::reverse(children.begin(), children.end());
    float room = Frame().Size()[axis] - GetPadding().Along(axis);
    float start = axis == 0 ? GetPadding().left : GetPadding().top;
    bool controls = _controlsSize[size_t(axis)];

    if (axis != _axis) {
        for (UiRect* child : children) {
            LayoutSizes sizes = ChildSizes(*child, axis);
            // A flexible child fills the room and another stops at its preferred size, but min
            // wins over both: with room 100 and min 120 the child gets 120 and overflows.
            float size = controls ? std::max(sizes.min, sizes.flexible > 0.0f ? room : std::min(room, sizes.preferred))
                                  : child->Size()[axis];
            Place(*child, axis, AlignedStart(axis, size), size);
        }
        return;
    }

    std::vector<LayoutSizes> wanted;
    LayoutSizes total;
    for (UiRect* child : children) {
        wanted.push_back(ChildSizes(*child, axis));
        total.min += wanted.back().min;
        total.preferred += wanted.back().preferred;
        total.flexible += wanted.back().flexible;
    }
    // The empty case is split off because size() - 1 is unsigned and would wrap around to a huge
    // count.
    float gaps = children.empty() ? 0.0f : _spacing * float(children.size() - 1);
    float space = room - gaps;
    // Short of room, every child shrinks from preferred toward min alike; with room to spare, flexible weights
    // share it out, and without them the block is aligned.
    float squeeze = total.preferred > total.min
                        ? std::clamp((space - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
                        : 1.0f;
    float spare = std::max(space - total.preferred, 0.0f);
    std::vector<float> sizes;
    float block = gaps;
    for (const LayoutSizes& child : wanted) {
        float size = child.min + (child.preferred - child.min) * squeeze;
        // Weights 1 and 3 split a spare 40 into 10 and 30.
        if (controls && total.flexible > 0.0f)
            size += spare * child.flexible / total.flexible;
        sizes.push_back(size);
        block += size;
    }
    float position = (controls && total.flexible > 0.0f) ? start : AlignedStart(axis, block);
    for (size_t i = 0; i < children.size(); ++i) {
        float size = controls ? sizes[i] : children[i]->Size()[axis];
        Place(*children[i], axis, position, size);
        position += size + _spacing;
    }
}
