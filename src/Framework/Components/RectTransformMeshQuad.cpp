/*
 * Builds a quad the size of a UI rectangle and hands it to a mesh drawer, on start if _autoInit is
 * set. The size is read at each Build, so a later resize shows only after another call.
 */
#include "Framework/Components/RectTransformMeshQuad.h"

#include "Engine/Rendering/Assets.h"
#include "Framework/Components/RectQuad.h"

REGISTER_COMPONENT(ZorvTools::RectTransformMeshQuad, Component);

namespace ZorvTools {

void RectTransformMeshQuad::Describe(Fields<RectTransformMeshQuad>& fields) {
    fields.Add("_meshFilter", &RectTransformMeshQuad::_meshFilter);
    fields.Add("_rectTransform", &RectTransformMeshQuad::_rectTransform);
    fields.Add("_autoInit", &RectTransformMeshQuad::_autoInit);
}

void RectTransformMeshQuad::OnStart() {
    if (_autoInit)
        Build();
}

void RectTransformMeshQuad::Build() {
    UiRect* rect = _rectTransform.Get();
    if (!rect)
        return;
    _rect = rect->GetRect();
    // Created once and refilled by later builds; this component owns the mesh and releases it in
    // OnDestroy.
    if (!_mesh)
        _mesh = &Assets::Create<Mesh>();
    FillRectQuad(*_mesh, {_rect.width, _rect.height});
    if (MeshDrawer* drawer = _meshFilter.Get())
        drawer->SetMesh(_mesh);
}

void RectTransformMeshQuad::OnDestroy() {
    if (Mesh* mesh = _mesh.Get())
        Assets::Release(*mesh);
}

} // namespace ZorvTools
