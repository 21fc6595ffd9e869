#pragma once

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiRect.h"

namespace ZorvTools {

/// A quad mesh the size of an interface rectangle, centred on the object, for a mesh drawer to show: a picture
/// drawn in the 3D pass that matches a rectangle of the interface.
class RectTransformMeshQuad : public Component {
public:
    static void Describe(Fields<RectTransformMeshQuad>& fields);

    /// Builds the quad from the rectangle's current size and hands it to the mesh drawer.
    void Build();
    /// The mesh made by the first build; empty before it.
    Ref<Mesh> GetMesh() const { return _mesh; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<MeshDrawer> _meshFilter;
    Ref<UiRect> _rectTransform;
    bool _autoInit = true;
    Ref<Mesh> _mesh;
    Rect _rect;
};

} // namespace ZorvTools
