#pragma once

#include "Engine/Ui/Layout/LayoutSource.h"

class UiRect;

/// Runs layout over trees whose sizes or content changed: in the layout phase for trees marked since the last
/// frame, or at once when asked.
class LayoutRebuild {
public:
    /// Marks the layout that the rectangle takes part in as needing a rebuild: the outermost chain of layout
    /// drivers above it.
    static void MarkDirty(UiRect& rect);
    /// Rebuilds every marked tree; the layout phase calls it.
    static void RunPending();
    /// Rebuilds the tree under rect now, in four passes, whatever is marked.
    static void RebuildNow(UiRect& rect);
    /// The sizes of an element as its enabled sources and hints give them; the largest of each wins, and an
    /// element without sources wants nothing.
    static LayoutSizes Measure(const UiRect& rect, int axis);
    /// True for an element that layouts skip (inactive, or hinted to be ignored).
    static bool IsIgnored(const UiRect& rect);
    /// True while a rebuild runs; marks made then are dropped, since the rebuild settles them.
    static bool IsRunning();
};
