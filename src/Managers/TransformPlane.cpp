/*
 * Registers the component and describes its three transform references as named fields.
 */
#include "Managers/TransformPlane.h"

REGISTER_COMPONENT(TransformPlane, Component);

void TransformPlane::Describe(Fields<TransformPlane>& fields) {
    fields.Add("_a", &TransformPlane::_a);
    fields.Add("_b", &TransformPlane::_b);
    fields.Add("_c", &TransformPlane::_c);
}
