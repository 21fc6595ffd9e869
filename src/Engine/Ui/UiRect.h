#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Rect.h"
#include "Engine/Scene/Transform.h"

class Camera;

#include <array>
#include <optional>
#include <string>

/// Implemented by components that follow their object's rectangle.
class IRectListener {
public:
    virtual ~IRectListener() = default;
    /// After the rectangle's size or pivot changed; must not change the rectangle itself.
    virtual void OnRectChanged() = 0;
};

/// The pose of an interface element: a rectangle placed inside its parent's rectangle by two anchors, a pivot, a
/// size delta and an anchored position. Lengths are canvas units: game-screen pixels on an overlay canvas. It
/// replaces the object's plain transform, so add it right after making the object (or use Create).
class UiRect : public Transform {
public:
    static void Describe(Fields<UiRect>& fields);

    /// A new object with a rectangle transform, under parent or at the root, at anchored position 0.
    static UiRect& Create(std::string name, Transform* parent = nullptr);
    /// The object's rectangle transform, replacing its plain transform first when it has none.
    static UiRect& Ensure(SceneObject& object);

    /// Raised after the rectangle's size changed, also when a parent's change stretched it.
    Event<UiRect&> SizeChanged;

    /// Each 0..1 of the parent's rectangle: equal anchors pin a point, different ones stretch with the parent.
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    /// 0..1 of this rectangle: the point that the anchored position places and that rotation and scale turn about.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    /// What the size adds to the anchors' span of the parent: the size itself when the anchors are equal.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);
    /// Where the pivot sits, relative to the point of the anchors' span under the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// The anchored position with the local depth.
    Vector3 AnchoredPositionAndDepth() const;
    void SetAnchoredPositionAndDepth(Vector3 position);

    /// The rectangle in this object's own space; its corner is at -pivot * size.
    Rect GetRect() const;
    Vector2 Size() const { return _size; }
    /// Sets the size delta so that the rectangle gets this size, whatever its anchors.
    void SetSize(Vector2 size);
    /// The same along one axis: 0 for x, 1 for y.
    void SetSizeAlong(int axis, float size);
    /// Pins the rectangle to the parent's lower (left or bottom) edge along one axis, inset from it, with a size.
    void PlaceAlong(int axis, float inset, float size);
    /// The rectangle's lower-left corner relative to the lower-left anchor, and its upper-right corner relative to
    /// the upper-right anchor: for stretching anchors, the insets from the parent's edges (the upper one negative
    /// inside the parent).
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return AnchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot); }
    /// Moves one corner and keeps the other where it is.
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    /// Bottom-left, bottom-right, top-right, top-left, in the world.
    std::array<Vector3, 4> WorldCorners() const;
    /// The same four in this object's own space.
    std::array<Vector3, 4> LocalCorners() const;
    /// Where a screen point's ray from the camera meets this rectangle's plane, in its own space; none when the
    /// ray runs along the plane or meets it behind the camera.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Camera& camera) const;
    /// The same through the view of the canvas above (the screen's view for an overlay).
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    /// The parent's rectangle transform, or nullptr at the root or under a plain transform.
    UiRect* ParentRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    struct Snapshot;

    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    Snapshot Capture() const;
    void Settle(const Snapshot& before);
    void ParentReshaped(Vector2 anchored);
    /// Asks the layout above, if any, to place its children again.
    void ParentLayoutChanged();

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{100.0f};
    Vector2 _size{100.0f};
    Ref<UiRect> _layoutParent;
};
