/*
 * Keeps a rectangle's local position and size in step with its anchors, pivot, size delta and
 * parent. Only the local position is stored; the anchored position is derived from it, so it would
 * drift whenever an anchor, pivot or parent size changed. Setters therefore Capture the anchored
 * positions first, change their fields, then call Settle, which restores them and recurses through
 * the children. Changes of enabling or parent also mark the parent rectangle for a new layout.
 */
#include "Engine/Ui/UiRect.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout/LayoutRebuild.h"

#include <vector>

REGISTER_COMPONENT(UiRect, Transform);

/// The anchored positions of a rectangle and its children, taken before a change so that the change keeps them.
struct UiRect::Snapshot {
    Vector2 anchored{0.0f};
    Vector2 pivot{0.0f};
    // Held as Refs, since Settle runs callbacks that may remove a child before its turn.
    std::vector<std::pair<Ref<UiRect>, Vector2>> children;
};

void UiRect::Describe(Fields<UiRect>& fields) {
    fields.Add("anchorMin", &UiRect::_anchorMin);
    fields.Add("anchorMax", &UiRect::_anchorMax);
    fields.Add("pivot", &UiRect::_pivot);
    fields.Add("sizeDelta", &UiRect::_sizeDelta);
    fields.Hidden("_size", &UiRect::_size);
}

UiRect& UiRect::Create(std::string name, Transform* parent) {
    UiRect& rect = Ensure(SceneObject::Create(std::move(name), parent));
    rect.SetAnchoredPosition(Vector2(0.0f));
    return rect;
}

UiRect& UiRect::Ensure(SceneObject& object) {
    if (auto* rect = dynamic_cast<UiRect*>(&object.GetTransform()))
        return *rect;
    auto& rect = object.AddComponent<UiRect>();
    // Written directly rather than through a setter, as the fresh transform still has its default
    // size whatever its anchors span.
    rect._size = rect.ParentSize() * (rect._anchorMax - rect._anchorMin) + rect._sizeDelta;
    rect.ParentLayoutChanged();
    return rect;
}

UiRect* UiRect::ParentRect() const {
    return dynamic_cast<UiRect*>(Parent());
}

Vector2 UiRect::ParentSize() const {
    UiRect* parent = ParentRect();
    return parent ? parent->_size : Vector2(0.0f);
}

// The point, in the parent's space with its pivot as origin, from which the anchored position
// counts. For a parent 200 wide with pivot 0.5, anchors 0 and 0.5 lie at -100 and 0, and an own
// pivot of 0.25 gives -75. Without a parent rectangle it is 0, so anchored and local position are
// the same.
Vector2 UiRect::AnchorReference() const {
    UiRect* parent = ParentRect();
    if (!parent)
        return Vector2(0.0f);
    Vector2 parentMin = -parent->_pivot * parent->_size;
    Vector2 low = parentMin + parent->_size * _anchorMin;
    Vector2 high = parentMin + parent->_size * _anchorMax;
    return glm::mix(low, high, _pivot);
}

Vector2 UiRect::AnchoredPosition() const {
    return Vector2(LocalPosition()) - AnchorReference();
}

void UiRect::SetAnchoredPosition(Vector2 position) {
    Vector2 local = position + AnchorReference();
    SetLocalPosition(Vector3(local, LocalPosition().z));
}

Vector3 UiRect::AnchoredPositionAndDepth() const {
    return Vector3(AnchoredPosition(), LocalPosition().z);
}

void UiRect::SetAnchoredPositionAndDepth(Vector3 position) {
    Vector2 local = Vector2(position) + AnchorReference();
    SetLocalPosition(Vector3(local, position.z));
}

// Has to run before any field changes, because AnchoredPosition is computed from the current
// anchors, pivot and parent size.
UiRect::Snapshot UiRect::Capture() const {
    Snapshot snapshot;
    snapshot.anchored = AnchoredPosition();
    snapshot.pivot = _pivot;
    SceneObject& owner = Owner();
    for (size_t i = 0; i < owner.ChildCount(); ++i)
        if (auto* child = dynamic_cast<UiRect*>(&owner.Child(i).GetTransform()))
            snapshot.children.emplace_back(child, child->AnchoredPosition());
    return snapshot;
}

// The order matters: the size is updated before the children are visited, since their references
// and sizes read it, and listeners and SizeChanged come last, when the subtree below is already
// settled.
void UiRect::Settle(const Snapshot& before) {
    Vector2 local = before.anchored + AnchorReference();
    if (local != Vector2(LocalPosition()))
        SetLocalPosition(Vector3(local, LocalPosition().z));
    Vector2 oldSize = _size;
    _size = ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
    // A child that was destroyed or moved to another parent since the capture is skipped.
    for (const auto& [child, anchored] : before.children)
        if (UiRect* live = child.Get(); live && live->Parent() == this)
            live->ParentReshaped(anchored);
    if (oldSize != _size || before.pivot != _pivot)
        for (const auto& component : Owner().Components())
            if (auto* listener = dynamic_cast<IRectListener*>(component.get()))
                listener->OnRectChanged();
    if (oldSize != _size)
        SizeChanged.Raise(*this);
}

void UiRect::ParentReshaped(Vector2 anchored) {
    Snapshot snapshot = Capture();
    snapshot.anchored = anchored;
    Settle(snapshot);
}

void UiRect::OnEnable() {
    // Values read from content or copied by a clone land without the setters; parents enable before children.
    _size = ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
    ParentLayoutChanged();
}

void UiRect::OnDisable() {
    ParentLayoutChanged();
}

void UiRect::OnParentChanged() {
    // The local pose was already kept or set by the move; only the size follows the new parent.
    if (UiRect* old = _layoutParent.Get(); old && old != ParentRect())
        LayoutRebuild::MarkDirty(*old);
    // Captured after the move, so the anchored position is already relative to the new parent and
    // Settle leaves the local one as it is.
    Snapshot snapshot = Capture();
    Settle(snapshot);
    ParentLayoutChanged();
}

void UiRect::ParentLayoutChanged() {
    // Remembered because by the time OnParentChanged runs, ParentRect gives the new parent and the
    // old one could not be told to lay out again.
    _layoutParent = ParentRect();
    if (UiRect* parent = _layoutParent.Get())
        LayoutRebuild::MarkDirty(*parent);
}

void UiRect::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, _anchorMax);
}

void UiRect::SetAnchorMax(Vector2 anchor) {
    SetAnchors(_anchorMin, anchor);
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax)
        return;
    Snapshot snapshot = Capture();
    _anchorMin = min;
    _anchorMax = max;
    Settle(snapshot);
}

// The anchored position is kept, so with equal anchors the rectangle shifts about a fixed pivot
// point: at width 100, going from pivot 0.5 to 0 moves the left edge from -50 to 0 around it.
void UiRect::SetPivot(Vector2 pivot) {
    if (pivot == _pivot)
        return;
    Snapshot snapshot = Capture();
    _pivot = pivot;
    Settle(snapshot);
}

void UiRect::SetSizeDelta(Vector2 delta) {
    if (delta == _sizeDelta)
        return;
    Snapshot snapshot = Capture();
    _sizeDelta = delta;
    Settle(snapshot);
}

// Takes off what the anchors already span: in a parent 200 wide with anchors 0.25 and 0.75, a
// width of 150 needs a delta of 50.
void UiRect::SetSize(Vector2 size) {
    SetSizeDelta(size - ParentSize() * (_anchorMax - _anchorMin));
}

void UiRect::SetSizeAlong(int axis, float size) {
    Vector2 wanted = _size;
    wanted[axis] = size;
    SetSize(wanted);
}

void UiRect::PlaceAlong(int axis, float inset, float size) {
    Snapshot snapshot = Capture();
    _anchorMin[axis] = 0.0f;
    _anchorMax[axis] = 0.0f;
    _sizeDelta[axis] = size;
    // Overwriting the captured position makes Settle place the rectangle there instead of
    // restoring it. Inset 10, size 40 and pivot 0.5 put the pivot at 30, so the lower edge lands
    // at 10.
    snapshot.anchored[axis] = inset + size * _pivot[axis];
    Settle(snapshot);
}

void UiRect::SetOffsetMin(Vector2 offset) {
    // Read before SetSizeDelta, which keeps the anchored position and so moves both corners; the
    // last line then puts the upper one back. From offsets 10 and -10 with pivot 0.5, a new
    // minimum of 30 gives delta -40 and position 10, and the maximum is still -10.
    const Vector2 max = OffsetMax();
    const Vector2 delta = max - offset;
    SetSizeDelta(delta);
    SetAnchoredPosition(offset + delta * _pivot);
}

void UiRect::SetOffsetMax(Vector2 offset) {
    const Vector2 min = OffsetMin();
    const Vector2 delta = offset - min;
    SetSizeDelta(delta);
    SetAnchoredPosition(min + delta * _pivot);
}

Rect UiRect::GetRect() const {
    Vector2 corner = -_pivot * _size;
    return {corner.x, corner.y, _size.x, _size.y};
}

std::array<Vector3, 4> UiRect::LocalCorners() const {
    Rect rect = GetRect();
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    return {Vector3(x0, y0, 0), Vector3(x1, y0, 0), Vector3(x1, y1, 0), Vector3(x0, y1, 0)};
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& corner : corners)
        corner = TransformPoint(corner);
    return corners;
}

// Moves the ray into local space, where the rectangle's plane is z = 0. The hit is not limited to
// the rectangle, so a drag can go on outside it.
std::optional<Vector2> UiRect::ScreenToLocal(Vector2 screenPoint, const Camera& camera) const {
    Ray ray = camera.ScreenRay(screenPoint);
    Matrix4 toLocal = WorldToLocal();
    Vector3 origin = Vector3(toLocal * Vector4(ray.Origin(), 1.0f));
    // The w of 0 leaves out the translation, which must move the origin but not the direction.
    Vector3 direction = Vector3(toLocal * Vector4(ray.Direction(), 0.0f));
    if (std::abs(direction.z) < 1e-9f)
        return std::nullopt;
    // Solves origin.z + direction.z * along = 0: from z -10 with direction 2, along is 5. A
    // negative value means the plane lies behind the ray's start.
    float along = -origin.z / direction.z;
    if (along < 0.0f)
        return std::nullopt;
    return Vector2(origin + direction * along);
}

// Gives none when there is no canvas above or its root has no view camera.
std::optional<Vector2> UiRect::ScreenToLocal(Vector2 screenPoint) const {
    Canvas* canvas = Owner().GetComponentInParent<Canvas>(true);
    Camera* camera = canvas ? canvas->Root().ViewCamera() : nullptr;
    if (!camera)
        return std::nullopt;
    return ScreenToLocal(screenPoint, *camera);
}
