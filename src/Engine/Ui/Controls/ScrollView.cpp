/*
 * Moves a content rectangle under a viewport by dragging, then by its own speed or a spring once
 * released. A drag places the content from where pointer and content began, while OnLateUpdate
 * measures the speed that is carried on after the release. BoundsOffset is the shared measure of
 * how far the content is out of place, and each limit uses it differently. Moves made here go
 * through SetContentPosition, which holds the axes that do not scroll and raises Scrolled.
 */
#include "Engine/Ui/Controls/ScrollView.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/UiGroup.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(ScrollView, Component);
REGISTER_ENUM(ScrollLimit, {"Free", 0}, {"Springy", 1}, {"Firm", 2});

namespace {

/// How far content dragged `over` past an edge shows, for a viewport of `view`: less and less as it goes.
float Rubber(float over, float view) {
    // In a view of 1000, 100 past the edge shows as about 52 and 1000 as about 355; the result
    // never reaches the view's size. The sign of over is kept.
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / std::max(view, 1.0f) + 1.0f)) * view * (over < 0 ? -1.0f : 1.0f);
}

/// A critically damped step toward target over about `seconds`; speed carries between steps.
float SpringToward(float current, float target, float& speed, float seconds, float step) {
    float omega = 2.0f / seconds;
    float x = omega * step;
    // Stands in for exp(-x): at x = 1 it gives 1 / 2.715, about 0.368. It stays between 0 and 1
    // for long steps, so a slow frame does not make the spring blow up. The seconds must be above
    // 0, as omega divides by them.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * step;
    speed = (speed - omega * temp) * decay;
    return target + (change + temp) * decay;
}

} // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("_content", &ScrollView::_content);
    fields.Add("_viewport", &ScrollView::_viewport);
    fields.Add("_scrolls", &ScrollView::_scrolls);
    fields.Add("_limit", &ScrollView::_limit);
    fields.Add("_springSeconds", &ScrollView::_springSeconds);
    fields.Add("_inertia", &ScrollView::_inertia);
    fields.Add("_keptPerSecond", &ScrollView::_keptPerSecond);
}

void ScrollView::OnCreate() {
    UiRect::Ensure(Owner());
}

UiRect& ScrollView::Viewport() const {
    return _viewport ? *_viewport : UiRect::Ensure(Owner());
}

void ScrollView::SetInertia(bool inertia, float keptPerSecond) {
    _inertia = inertia;
    _keptPerSecond = std::clamp(keptPerSecond, 0.0f, 1.0f);
}

Rect ScrollView::ContentBounds() const {
    const UiRect* content = _content.Get();
    if (!content)
        return {};
    // Bounds are taken in the viewport's own space, so content that is scaled or turned is
    // measured by the box around its moved corners.
    Matrix4 toView = Viewport().WorldToLocal() * content->LocalToWorld();
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : content->LocalCorners()) {
        Vector2 moved = Vector2(toView * Vector4(corner, 1.0f));
        low = glm::min(low, moved);
        high = glm::max(high, moved);
    }
    return Rect::FromMinMax(low, high);
}

// The move that would bring the content back within its limits after shifting it by delta; zero on
// an axis that is in place or does not scroll.
Vector2 ScrollView::BoundsOffset(Vector2 delta) const {
    Vector2 offset(0.0f);
    const UiRect* content = _content.Get();
    if (!content)
        return offset;
    Rect bounds = ContentBounds();
    Rect view = Viewport().GetRect();
    for (int axis = 0; axis < 2; ++axis) {
        if (!_scrolls[size_t(axis)])
            continue;
        float low = bounds.Min()[axis] + delta[axis];
        float size = bounds.Size()[axis];
        float viewLow = view.Min()[axis];
        float viewSize = view.Size()[axis];
        // Content smaller than the view has one resting place, set by its pivot: 300 in a view of
        // 500 leaves 200 spare, all of it below the content for a pivot of 1 and none for a pivot
        // of 0.
        if (size <= viewSize) {
            offset[axis] = viewLow + (viewSize - size) * content->Pivot()[axis] - low;
        } else if (low > viewLow) {
            // A gap at the low edge, or in the next case at the high one. With a view from 0 to
            // 500 and content of 800, a low edge at 20 gives -20, and one at -350 ends at 450 and
            // gives 50.
            offset[axis] = viewLow - low;
        } else if (low + size < viewLow + viewSize) {
            offset[axis] = viewLow + viewSize - (low + size);
        }
    }
    return offset;
}

Vector2 ScrollView::ScrollFraction() const {
    Rect bounds = ContentBounds();
    Rect view = Viewport().GetRect();
    Vector2 position(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float spare = bounds.Size()[axis] - view.Size()[axis];
        // Content that fits has nothing to scroll and reports 0, which also avoids dividing by
        // almost nothing.
        if (spare > 1e-4f)
            position[axis] = std::clamp((view.Min()[axis] - bounds.Min()[axis]) / spare, 0.0f, 1.0f);
    }
    return position;
}

void ScrollView::SetScrollFraction(Vector2 position) {
    UiRect* content = _content.Get();
    if (!content)
        return;
    Rect bounds = ContentBounds();
    Rect view = Viewport().GetRect();
    Vector2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float spare = bounds.Size()[axis] - view.Size()[axis];
        if (!_scrolls[size_t(axis)] || spare <= 0.0f)
            continue;
        // Fraction 0 lines up the low edges and 1 the high ones: with 300 spare, 0.5 puts the
        // content's low edge 150 below the view's.
        float wanted = view.Min()[axis] - std::clamp(position[axis], 0.0f, 1.0f) * spare;
        anchored[axis] += wanted - bounds.Min()[axis];
    }
    Halt();
    SetContentPosition(anchored);
}

void ScrollView::SetContentPosition(Vector2 anchored) {
    UiRect* content = _content.Get();
    if (!content)
        return;
    Vector2 current = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (!_scrolls[size_t(axis)])
            anchored[axis] = current[axis];
    // OnLateUpdate comes through here on frames at rest too, so without this check Scrolled would
    // be raised on each of them.
    if (anchored == current)
        return;
    content->SetAnchoredPosition(anchored);
    Scrolled.Raise(ScrollFraction());
}

void ScrollView::OnInitializePotentialDrag(PointerEvent& event) {
    Halt();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    UiRect* content = _content.Get();
    std::optional<Vector2> local = Viewport().ScreenToLocal(event.position);
    if (!content || !local || !UiGroup::InteractableAt(Owner()))
        return;
    _dragging = true;
    // Both starts are kept so that OnDrag works from the whole distance moved. Adding up steps
    // would lose the true finger position once a limit had changed the content's.
    _pointerStart = *local;
    _contentStart = content->AnchoredPosition();
    _lastPosition = _contentStart;
}

void ScrollView::OnDrag(PointerEvent& event) {
    UiRect* content = _content.Get();
    if (!_dragging || !content)
        return;
    std::optional<Vector2> local = Viewport().ScreenToLocal(event.position);
    if (!local)
        return;
    Vector2 position = _contentStart + (*local - _pointerStart);
    Vector2 offset = BoundsOffset(position - content->AnchoredPosition());
    if (_limit == ScrollLimit::Firm) {
        position += offset;
    } else if (_limit == ScrollLimit::Springy) {
        Vector2 view = Viewport().Size();
        // Takes the content back to the edge, then lets the softened overshoot show: 100 too far
        // in a view of 1000 has an offset of -100, moves by -100 + 52 and so shows 52 past.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f)
                position[axis] += offset[axis] - Rubber(offset[axis], view[axis]);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    _dragging = false;
}

void ScrollView::OnLateUpdate() {
    UiRect* content = _content.Get();
    float step = Time::UnscaledDelta();
    // The speed below divides by step, so a frame without time must stop here.
    if (!content || step <= 0.0f)
        return;
    Vector2 current = content->AnchoredPosition();
    if (_dragging) {
        // Blends in a tenth of a second or so of movement: a step of 0.016 s counts for 16%. A
        // finger held still feeds in zeros, so letting go after a pause does not fling the
        // content.
        if (_inertia)
            _velocity = glm::mix(_velocity, (current - _lastPosition) / step, std::min(step * 10.0f, 1.0f));
        _lastPosition = current;
        return;
    }
    Vector2 offset = BoundsOffset(Vector2(0.0f));
    Vector2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
        if (!_scrolls[size_t(axis)])
            continue;
        // Content flung past an edge gets there by the inertia case; from the next frame the
        // spring takes over with the speed it had.
        if (_limit == ScrollLimit::Springy && std::abs(offset[axis]) > 0.01f) {
            float speed = _velocity[axis];
            position[axis] = SpringToward(current[axis], current[axis] + offset[axis], speed, _springSeconds, step);
            _velocity[axis] = speed;
            // Back at the edge it rests there, rather than carrying its speed on into the content.
            if (std::abs(current[axis] + offset[axis] - position[axis]) < 0.5f) {
                position[axis] = current[axis] + offset[axis];
                _velocity[axis] = 0.0f;
            }
        } else if (_inertia) {
            // Raising to the step makes the slowdown the same at any frame rate: with 0.25 kept
            // per second, half a second keeps 0.5.
            _velocity[axis] *= std::pow(_keptPerSecond, step);
            if (std::abs(_velocity[axis]) < 1.0f)
                _velocity[axis] = 0.0f;
            position[axis] += _velocity[axis] * step;
        } else {
            _velocity[axis] = 0.0f;
        }
    }
    if (_limit == ScrollLimit::Firm) {
        // Measured after this frame's move, so the content stops on the edge and its speed on that
        // axis ends there.
        Vector2 back = BoundsOffset(position - current);
        position += back;
        for (int axis = 0; axis < 2; ++axis)
            if (back[axis] != 0.0f)
                _velocity[axis] = 0.0f;
    }
    SetContentPosition(position);
    _lastPosition = content->AnchoredPosition();
}
