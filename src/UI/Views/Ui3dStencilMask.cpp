/*
 * Keeps a 3D quad matching the graphic's rectangle and puts the stencil settings on its material.
 * Enabling does both, while a rectangle change or mesh build refreshes the geometry alone, so
 * settings changed later take effect only through another UpdateMaterial.
 */
#include "UI/Views/Ui3dStencilMask.h"

#include "Engine/Rendering/Assets.h"
#include "Engine/Scene/SceneObject.h"

REGISTER_COMPONENT(Ui3dStencilMask, UiGraphic);

void Ui3dStencilMask::Describe(Fields<Ui3dStencilMask>& fields) {
    fields.Add("_meshRenderer", &Ui3dStencilMask::_meshRenderer);
    fields.Add("_stencil", &Ui3dStencilMask::_stencil);
    fields.Add("_compareFunction", &Ui3dStencilMask::_compareFunction);
    fields.Add("_stencilOperation", &Ui3dStencilMask::_stencilOperation);
    fields.Add("_readMask", &Ui3dStencilMask::_readMask);
    fields.Add("_writeMask", &Ui3dStencilMask::_writeMask);
    fields.Add("_colorMask", &Ui3dStencilMask::_colorMask);
}

MeshDrawer& Ui3dStencilMask::Drawer() {
    if (!_meshRenderer) {
        // An assigned drawer comes first, then one already on this object, and only then is one
        // added, so the returned reference is valid.
        MeshDrawer* found = Owner().GetComponent<MeshDrawer>();
        _meshRenderer = found ? found : &Owner().AddComponent<MeshDrawer>();
    }
    return *_meshRenderer;
}

void Ui3dStencilMask::OnEnable() {
    RebuildQuad();
    UpdateMaterial();
}

void Ui3dStencilMask::OnRectChanged() {
    UiGraphic::OnRectChanged();
    RebuildQuad();
}

// The interface mesh is left untouched; the call serves only as a signal to refresh the 3D quad.
void Ui3dStencilMask::BuildMesh(UiMesh&) {
    RebuildQuad();
}

void Ui3dStencilMask::RebuildQuad() {
    const Rect area = Frame().GetRect();
    MeshData data;
    // Corners run from (x, y) up, across and down again; the two triangles 0 1 2 and 0 2 3 share
    // the diagonal. Changing the corner order means changing the indices, or the winding flips.
    data.positions = {{area.x, area.y, 0},
                      {area.x, area.y + area.height, 0},
                      {area.x + area.width, area.y + area.height, 0},
                      {area.x + area.width, area.y, 0}};
    data.colors.assign(4, glm::vec4(1));
    data.uvs.assign(4, glm::vec2(0));
    data.indices = {0, 1, 2, 0, 2, 3};
    // Later rebuilds refill the same mesh, so the drawer is given it only once, when it is
    // created.
    if (::Mesh* mesh = _mesh.Get()) {
        mesh->SetData(std::move(data));
    } else {
        _mesh = &Assets::Create<::Mesh>(std::move(data), Owner().Name() + " stencil quad");
        Drawer().SetMesh(_mesh);
    }
}

void Ui3dStencilMask::UpdateMaterial() {
    Material* material = GetMaterial().Get();
    if (!material)
        return;
    // Starts from the material's present state, so what is not overwritten survives, such as the
    // reference value while _stencil is negative.
    StencilState stencil = material->Stencil();
    stencil.enabled = true;
    stencil.compare = _compareFunction;
    stencil.pass = _stencilOperation;
    stencil.readMask = _readMask;
    stencil.writeMask = _writeMask;
    if (_stencil >= 0)
        stencil.reference = _stencil;
    material->SetStencil(stencil);
    // Zero is a real setting that writes no colour channel, which leaves the quad invisible; only
    // negative values are skipped.
    if (_colorMask >= 0)
        material->SetColorMask(_colorMask);
    Drawer().SetSharedMaterial(material);
}

void Ui3dStencilMask::OnDestroy() {
    // Uses the reference rather than Drawer(), which could add a component during destruction, and
    // detaches the mesh before releasing it.
    if (MeshDrawer* drawer = _meshRenderer.Get())
        drawer->SetMesh(nullptr);
    if (::Mesh* mesh = _mesh.Get())
        Assets::Release(*mesh);
    _mesh = nullptr;
}
