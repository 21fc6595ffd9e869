#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Ui/Graphics/UiGraphic.h"

/// Clips 3D content to an interface rectangle: the rectangle is drawn as a 3D quad whose material writes the
/// stencil, and adds nothing to the interface's own drawing.
class Ui3dStencilMask : public UiGraphic {
public:
    static void Describe(Fields<Ui3dStencilMask>& fields);

    /// The quad drawn, made on first use.
    ::Mesh* GetMesh() const { return _mesh.Get(); }
    /// Applies the stencil settings to the graphic's material and hands it to the quad's drawer.
    void UpdateMaterial();
    void OnRectChanged() override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void BuildMesh(UiMesh& mesh) override;

private:
    void RebuildQuad();
    MeshDrawer& Drawer();

    Ref<MeshDrawer> _meshRenderer;
    int _stencil = -1; ///< reference value 0..255; negative keeps the material's
    CompareFunction _compareFunction = CompareFunction::Always;
    StencilOperation _stencilOperation = StencilOperation::Replace;
    int _readMask = 0;
    int _writeMask = 255;
    int _colorMask = 0; ///< bits as Material::ColorMask; negative keeps the material's
    Ref<::Mesh> _mesh;
};
