#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiRect.h"

/// What happens when the content is dragged beyond the viewport's edges.
enum class ScrollLimit {
    Free,
    Springy, ///< it stretches past them and springs back once let go
    Firm, ///< it stops at them
};

/// Moves a content rectangle inside a viewport by dragging, with inertia and elastic or clamped edges, on unscaled
/// time (so it works at time scale 0). Content smaller than the viewport rests at the place its pivot gives. It
/// can be subclassed to snap or page: handlers and SetContentPosition are virtual.
class ScrollView : public Component, public IPotentialDrag, public IBeginDrag, public IDrag, public IEndDrag {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// The normalized position after every move.
    Event<Vector2> Scrolled;

    Ref<UiRect> Content() const { return _content; }
    void SetContent(Ref<UiRect> content) { _content = content; }
    /// The visible window; the scroll view's own rectangle when empty.
    UiRect& Viewport() const;
    void SetViewport(Ref<UiRect> viewport) { _viewport = viewport; }
    /// Whether the content moves along x (0) or y (1).
    bool ScrollsAlong(int axis) const { return _scrolls[size_t(axis)]; }
    void SetScrollsAlong(int axis, bool scrolls) { _scrolls[size_t(axis)] = scrolls; }
    ScrollLimit Limit() const { return _limit; }
    void SetLimit(ScrollLimit limit) { _limit = limit; }
    /// Seconds that elastic content takes to spring back, roughly.
    void SetSpringSeconds(float seconds) { _springSeconds = std::max(seconds, 0.001f); }
    /// Whether the content keeps moving after a flick, losing speed by the deceleration rate: the part of its
    /// speed kept after one second.
    void SetInertia(bool inertia, float keptPerSecond = 0.135f);
    /// Canvas units per second.
    Vector2 Velocity() const { return _velocity; }
    void Halt() { _velocity = Vector2(0.0f); }
    /// 0..1 per axis: 0 with the content's left (bottom) edge at the viewport's, 1 with its right (top) edge at
    /// the viewport's.
    Vector2 ScrollFraction() const;
    void SetScrollFraction(Vector2 position);
    /// How far the content must move to be back within its bounds after moving by delta, in viewport units.
    Vector2 BoundsOffset(Vector2 delta) const;

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    /// Moves the content's anchored position; every move goes through here.
    virtual void SetContentPosition(Vector2 anchored);
    bool IsDragging() const { return _dragging; }

private:
    /// The content's rectangle in the viewport's space.
    Rect ContentBounds() const;

    Ref<UiRect> _content;
    Ref<UiRect> _viewport;
    std::array<bool, 2> _scrolls{true, true};
    ScrollLimit _limit = ScrollLimit::Springy;
    float _springSeconds = 0.1f;
    bool _inertia = true;
    float _keptPerSecond = 0.135f;
    Vector2 _velocity{0.0f};
    bool _dragging = false;
    Vector2 _pointerStart{0.0f};
    Vector2 _contentStart{0.0f};
    Vector2 _lastPosition{0.0f};
};
