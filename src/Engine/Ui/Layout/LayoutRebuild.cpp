/*
 * Queues elements whose layout went stale and lays their trees out again, x before y. MarkDirty
 * climbs to the outermost driven element and queues it once; RunPending empties the queue, passes
 * over trees that a wider queued tree covers, and hands the rest to RebuildNow, which measures and
 * arranges along each axis in turn. Measure and IsIgnored answer layouts that ask about a child.
 * The queue and the running flag share one state, and marks made while the flag is set are
 * dropped.
 */
#include "Engine/Ui/Layout/LayoutRebuild.h"

#include "Engine/Core/RunState.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Layout/LayoutDriver.h"
#include "Engine/Ui/Layout/LayoutHints.h"
#include "Engine/Ui/UiRect.h"

#include <algorithm>
#include <vector>

namespace {

struct RebuildState {
    // An element may be gone before its turn comes, so RunPending tests each entry for null.
    std::vector<Ref<UiRect>> pending;
    bool running = false;
};

RunStatic<RebuildState> state;

bool HasEnabled(const SceneObject& object, bool (*test)(const Component&)) {
    for (const auto& component : object.Components())
        if (component->Enabled() && test(*component))
            return true;
    return false;
}

bool IsDriver(const Component& component) {
    return dynamic_cast<const ILayoutDriver*>(&component) != nullptr;
}

// LayoutHints is neither a driver nor a source, so hints alone do not make an element a part.
bool IsPart(const Component& component) {
    return IsDriver(component) || dynamic_cast<const ILayoutSource*>(&component) != nullptr;
}

void MeasureTree(SceneObject& object, int axis) {
    if (!object.ActiveInHierarchy())
        return;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        MeasureTree(object.Child(i), axis);
    for (const auto& component : object.Components())
        if (auto* source = dynamic_cast<ILayoutSource*>(component.get()); source && component->Enabled())
            source->MeasureAlong(axis);
}

void ArrangeTree(SceneObject& object, int axis) {
    if (!object.ActiveInHierarchy())
        return;
    // Drivers of the element's own size go first, because a driver that places children reads that
    // size as its room.
    for (bool own : {true, false})
        for (const auto& component : object.Components())
            if (auto* driver = dynamic_cast<ILayoutDriver*>(component.get());
                driver && component->Enabled() && driver->DrivesOwnSize() == own)
                driver->ArrangeAlong(axis);
    for (size_t i = 0; i < object.ChildCount(); ++i)
        ArrangeTree(object.Child(i), axis);
}

} // namespace

void LayoutRebuild::MarkDirty(UiRect& rect) {
    if (state->running)
        return;
    // The rebuild starts at the outermost element whose size a layout above it decides.
    UiRect* top = &rect;
    // The climb ends at the first parent without an enabled driver: with drivers on A and C but
    // not on B in A > B > C > D, marking D queues C, not A.
    for (UiRect* above = rect.ParentRect(); above && HasEnabled(above->Owner(), IsDriver); above = above->ParentRect())
        top = above;
    // With no driver above and no part of its own, the element has nothing to lay out.
    if (!HasEnabled(top->Owner(), IsPart) && top == &rect)
        return;
    for (const Ref<UiRect>& pending : state->pending)
        if (pending.Get() == top)
            return;
    state->pending.emplace_back(top);
}

void LayoutRebuild::RunPending() {
    // The queue is taken out whole, so the loop walks a list that new marks cannot change.
    std::vector<Ref<UiRect>> pending = std::move(state->pending);
    state->pending.clear();
    for (const Ref<UiRect>& ref : pending) {
        UiRect* rect = ref.Get();
        if (!rect || !rect->Owner().ActiveInHierarchy())
            continue;
        bool covered = std::any_of(pending.begin(), pending.end(), [&](const Ref<UiRect>& other) {
            UiRect* outer = other.Get();
            // An outer tree that is inactive cannot hide a live one here, since rect would then be
            // inactive too and already skipped.
            return outer && outer != rect && rect->IsChildOf(*outer);
        });
        if (!covered)
            RebuildNow(*rect);
    }
}

void LayoutRebuild::RebuildNow(UiRect& rect) {
    // Restoring the earlier value, not false, keeps the flag set when one rebuild is started
    // inside another.
    bool wasRunning = state->running;
    state->running = true;
    SceneObject& root = rect.Owner();
    MeasureTree(root, 0);
    ArrangeTree(root, 0);
    MeasureTree(root, 1);
    ArrangeTree(root, 1);
    state->running = wasRunning;
}

bool LayoutRebuild::IsRunning() {
    return state->running;
}

bool LayoutRebuild::IsIgnored(const UiRect& rect) {
    if (!rect.Owner().ActiveSelf())
        return true;
    const LayoutHints* hints = rect.Owner().GetComponent<LayoutHints>();
    return hints && hints->Enabled() && hints->IsLeftOut();
}

LayoutSizes LayoutRebuild::Measure(const UiRect& rect, int axis) {
    LayoutSizes sizes;
    const LayoutHints* hints = nullptr;
    for (const auto& component : rect.Owner().Components()) {
        if (!component->Enabled())
            continue;
        // Hints are set aside until the loop ends, so they override sources listed after them as
        // well; of several enabled hints the last counts.
        if (auto* hint = dynamic_cast<const LayoutHints*>(component.get())) {
            hints = hint;
            continue;
        }
        if (auto* source = dynamic_cast<const ILayoutSource*>(component.get())) {
            LayoutSizes given = source->SizesAlong(axis);
            sizes.min = std::max(sizes.min, given.min);
            sizes.preferred = std::max(sizes.preferred, given.preferred);
            sizes.flexible = std::max(sizes.flexible, given.flexible);
        }
    }
    if (hints) {
        LayoutSizes wanted = hints->SizesAlong(axis);
        if (wanted.min >= 0.0f)
            sizes.min = wanted.min;
        if (wanted.preferred >= 0.0f)
            sizes.preferred = wanted.preferred;
        if (wanted.flexible >= 0.0f)
            sizes.flexible = wanted.flexible;
    }
    // Preferred never ends below min: a hinted min of 50 over a preferred size of 30 gives 50 for
    // both.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}
