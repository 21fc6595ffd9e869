#pragma once

#include "Engine/Scene/Transform.h"

namespace Quib {

/// A component that keeps its own transform from its creation step on.
class QuibBehaviour : public Component {
public:
    /// The transform stored when created; nullptr before that.
    Transform* transform() const { return _transform.Get(); }

protected:
    /// Derived components that extend this call it first.
    void OnCreate() override;

private:
    Ref<Transform> _transform;
};

} // namespace Quib
