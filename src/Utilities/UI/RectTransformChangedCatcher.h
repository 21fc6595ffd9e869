#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/UiRect.h"

namespace Quib::UI {

/// Reports, once a frame, that the object's rectangle changed its size or its pose since the last frame.
class RectTransformChangedCatcher : public Component {
public:
    Event<UiRect&> OnRectTransformChanged;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Resized(UiRect&) { _changed = true; }

    Ref<UiRect> _rectTransform;
    uint64_t _poseVersion = 0;
    bool _changed = false;
};

} // namespace Quib::UI
