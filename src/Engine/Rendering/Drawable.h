#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshData.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

class Camera;
class Mesh;

/// Anything the renderer draws: a mesh with one or more materials, on the object's layer. Each material draws the
/// whole mesh once. A material is shared with others until GetMaterial makes this drawable its own copy.
class Drawable : public Component {
public:
    static void Describe(Fields<Drawable>& fields);

    const std::vector<Ref<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    /// The first material, or empty.
    Ref<Material> SharedMaterial() const { return _materials.empty() ? Ref<Material>() : _materials.front(); }
    /// Makes this the only material.
    void SetSharedMaterial(Ref<Material> material);
    /// This drawable's own copy of material index, made from the shared one on first use, so that changing it
    /// changes nothing else; nullptr when there is no such material. The copy lives as long as the drawable.
    Material* GetMaterial(size_t index = 0);

    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts) { _castsShadows = casts; }
    bool ReceivesShadows() const { return _receivesShadows; }
    void SetReceivesShadows(bool receives) { _receivesShadows = receives; }

    /// False for a drawable that something else draws by hand, such as a mesh inside the interface: cameras then
    /// skip it, and it casts no shadow.
    bool DrawnByCameras() const { return _drawnByCameras; }
    void SetDrawnByCameras(bool drawn) { _drawnByCameras = drawn; }

    /// The mesh to draw for this camera, or nullptr for nothing.
    virtual const Mesh* MeshFor(const Camera& camera) = 0;
    /// From the mesh's space to the world.
    virtual Matrix4 DrawMatrix() const;
    /// The box around what is drawn, in the world; empty for nothing.
    virtual MeshBounds WorldBounds() const = 0;
    /// Drawn from both sides whatever the material says.
    virtual bool IsTwoSided() const { return false; }

    /// Enabled drawables on active objects, in the order they were enabled.
    static const std::vector<Ref<Drawable>>& Enabled();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A box in the mesh's space carried into the world by DrawMatrix.
    MeshBounds ToWorld(const MeshBounds& local) const;

private:
    Material* MakeOwn(size_t index);

    std::vector<Ref<Material>> _materials;
    std::vector<std::unique_ptr<Material>> _ownMaterials;
    bool _castsShadows = true;
    bool _receivesShadows = true;
    bool _drawnByCameras = true;
};
