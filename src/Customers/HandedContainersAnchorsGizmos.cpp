/*
 * Only registers the component and exposes its box size and colour under their field names.
 */
#include "Customers/HandedContainersAnchorsGizmos.h"

REGISTER_COMPONENT(HandedContainersAnchorsGizmos, Component);

void HandedContainersAnchorsGizmos::Describe(Fields<HandedContainersAnchorsGizmos>& fields) {
    fields.Add("_size", &HandedContainersAnchorsGizmos::_size);
    fields.Add("_color", &HandedContainersAnchorsGizmos::_color);
}
