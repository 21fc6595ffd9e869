/*
 * Caches the object's transform at creation so that transform() can return it.
 */
#include "Utilities/QuibBehaviour.h"

#include "Engine/Scene/SceneObject.h"

namespace Quib {

REGISTER_COMPONENT(QuibBehaviour, Component);

void QuibBehaviour::OnCreate() {
    _transform = &GetTransform();
}

} // namespace Quib
