/*
 * Describes the mesh reference as a field and reports an empty box when it yields no mesh.
 */
#include "Engine/Rendering/MeshDrawer.h"

REGISTER_COMPONENT(MeshDrawer, Drawable);

void MeshDrawer::Describe(Fields<MeshDrawer>& fields) {
    fields.Add("_mesh", &MeshDrawer::_mesh);
}

MeshBounds MeshDrawer::WorldBounds() const {
    const Mesh* mesh = _mesh.Get();
    return mesh ? ToWorld(mesh->Bounds()) : MeshBounds{};
}
