/*
 * Describes the marker's size and colour as fields, and calls Destroy on itself in the creation
 * step.
 */
#include "Utilities/Components/SphereGizmo.h"

#include "Engine/Scene/World.h"

REGISTER_COMPONENT(SphereGizmo, Component);

void SphereGizmo::Describe(Fields<SphereGizmo>& fields) {
    fields.Add("_size", &SphereGizmo::_size);
    fields.Add("_color", &SphereGizmo::_color);
}

void SphereGizmo::OnCreate() {
    Destroy(*this);
}
