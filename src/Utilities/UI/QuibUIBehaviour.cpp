/*
 * Looks up the transform once at creation; the cast yields nullptr for a plain transform.
 */
#include "Utilities/UI/QuibUIBehaviour.h"

namespace Quib::UI {

REGISTER_COMPONENT(QuibUIBehaviour, Component);

void QuibUIBehaviour::OnCreate() {
    _transform = &GetTransform();
    _rectTransform = dynamic_cast<UiRect*>(&GetTransform());
}

} // namespace Quib::UI
