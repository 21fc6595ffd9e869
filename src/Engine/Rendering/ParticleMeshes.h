#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Rendering/MeshData.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class Camera;
class Material;
class Mesh;
class ParticleSystem;

/// One particle system's share of a camera's transparent queue: a world-space mesh and the material to draw it with.
struct ParticleDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    MeshBounds bounds; ///< in the world, around the whole system
    int sortingOrder = 0;
};

/// The meshes the renderer draws particle systems with, rebuilt for every camera that sees them. A system is one
/// draw: its trails (camera-facing ribbons) and then its billboards, back to front, in one mesh; only trails that
/// name a material of their own make a second draw. Vertex colours are the particles' gamma colours with straight
/// alpha, multiplied by the material's colour and texture as every shader does. A system simulated in local space
/// has its sizes and trail widths scaled by the average of its object's world scale on the three axes.
class ParticleMeshes {
public:
    ParticleMeshes();
    ~ParticleMeshes();

    /// The draws of every enabled system on the camera's layers whose particles lie in view; inView tells whether
    /// a world box can be seen, and culled counts the systems it turned away.
    std::vector<ParticleDraw> Build(const Camera& camera, const std::function<bool(const MeshBounds&)>& inView,
                                    int& culled);
    /// The draws of one system as the camera sees it, whatever its layer and whether cameras draw it: for the
    /// interface, which draws systems under canvases itself.
    std::vector<ParticleDraw> BuildOne(const ParticleSystem& system, const Camera& camera);

    /// What a system without a material draws with: untextured, blended by alpha.
    const Material& PlainMaterial() const { return *_plain; }

private:
    struct Entry {
        Ref<ParticleSystem> system;
        std::unique_ptr<Mesh> billboards;
        std::unique_ptr<Mesh> trails; ///< only for trails with a material of their own
    };

    /// Appends the system's draws unless inView turns its box away; false when it does.
    bool Add(const ParticleSystem& system, const Camera& camera, const std::function<bool(const MeshBounds&)>& inView,
             std::vector<ParticleDraw>& draws);

    std::unordered_map<uint64_t, Entry> _entries;
    std::unique_ptr<Material> _plain;
};
