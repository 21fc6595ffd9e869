#pragma once

#include "Engine/Ui/UiRect.h"

namespace Quib::UI {

/// An interface component that keeps its transform, and its rectangle when it has one, from its creation step on.
class QuibUIBehaviour : public Component {
public:
    /// nullptr before the creation step.
    Transform* transform() const { return _transform.Get(); }
    /// nullptr when the object has a plain transform.
    UiRect* rectTransform() const { return _rectTransform.Get(); }

protected:
    /// Derived components that extend this call it first.
    void OnCreate() override;

private:
    Ref<Transform> _transform;
    Ref<UiRect> _rectTransform;
};

} // namespace Quib::UI
