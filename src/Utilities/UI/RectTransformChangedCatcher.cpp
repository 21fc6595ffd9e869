/*
 * Merges resize events and a pose version polled in OnUpdate into one flag, so several changes
 * between two updates raise a single event.
 */
#include "Utilities/UI/RectTransformChangedCatcher.h"

#include "Engine/Scene/SceneObject.h"

namespace Quib::UI {

REGISTER_COMPONENT(RectTransformChangedCatcher, Component);

void RectTransformChangedCatcher::OnCreate() {
    UiRect& rect = UiRect::Ensure(Owner());
    _rectTransform = &rect;
    // Taking the current version as the baseline keeps the initial pose from counting as a change.
    _poseVersion = rect.PoseVersion();
    rect.SizeChanged.Add(this, &RectTransformChangedCatcher::Resized);
}

void RectTransformChangedCatcher::OnDestroy() {
    if (UiRect* rect = _rectTransform.Get())
        rect->SizeChanged.RemoveAll(this);
}

void RectTransformChangedCatcher::OnUpdate() {
    UiRect* rect = _rectTransform.Get();
    if (!rect)
        return;
    if (rect->PoseVersion() != _poseVersion) {
        _poseVersion = rect->PoseVersion();
        _changed = true;
    }
    if (!_changed)
        return;
    // Cleared before raising, so a resize made by a handler is kept for the next update.
    _changed = false;
    OnRectTransformChanged.Raise(*rect);
}

} // namespace Quib::UI
