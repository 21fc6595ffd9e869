/*
 * Builds world-space triangles for particle systems as one camera sees them, and lists the draws.
 * Build walks the enabled systems and BuildOne takes one; both call Add, which reads the camera
 * into a View and the system into a SimulationFrame, lets AddTrails and AddBillboards fill
 * MeshData, and moves the result into meshes kept in _entries by instance id. Draws hold plain
 * pointers to those meshes, so building the same system again overwrites what earlier draws point
 * to; use them before that.
 */
#include "Engine/Rendering/ParticleMeshes.h"

#include "Engine/Math/Matrix.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr float Tiny = 1e-6f;

/// Where the camera stands and which way its picture's axes run in the world.
struct View {
    Vector3 eye{0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    bool orthographic = false;

    /// From a world point toward the viewer, unit length.
    Vector3 ToEye(const Vector3& point) const {
        // Orthographic sight lines are parallel, so the direction is the same for any point. In
        // perspective, a point at the eye has no direction, and dividing by its length would give
        // NaN.
        if (orthographic)
            return -forward;
        Vector3 toEye = eye - point;
        float length = glm::length(toEye);
        return length > Tiny ? toEye / length : -forward;
    }
};

View ViewOf(const Camera& camera) {
    Quaternion rotation = camera.GetTransform().Rotation();
    View view;
    view.eye = camera.Position();
    view.forward = rotation * Vec3::Forward;
    view.right = rotation * Vec3::Right;
    view.up = rotation * Vec3::Up;
    view.orthographic = camera.GetProjection() == Projection::Orthographic;
    return view;
}

/// The system's simulation space as the drawing needs it.
struct SimulationFrame {
    Matrix4 toWorld{1.0f};
    float sizeScale = 1.0f; ///< world units per simulation unit of size and width
    Vector3 x{1.0f, 0.0f, 0.0f}; ///< the simulation space's axes in the world, unit length
    Vector3 y{0.0f, 1.0f, 0.0f};
    Vector3 z{0.0f, 0.0f, 1.0f};
};

// Scales to unit length, or gives the fallback when the vector is too short to have a direction,
// as for a particle at rest or an axis scaled to zero.
Vector3 UnitOr(const Vector3& vector, const Vector3& fallback) {
    float length = glm::length(vector);
    return length > Tiny ? vector / length : fallback;
}

SimulationFrame FrameOf(const ParticleSystem& system) {
    SimulationFrame space;
    space.toWorld = system.SimulationToWorld();
    if (system.Main().space == SimulationSpace::Local) {
        Vector3 lengths{glm::length(Vector3(space.toWorld[0])), glm::length(Vector3(space.toWorld[1])),
                        glm::length(Vector3(space.toWorld[2]))};
        // A particle's size is one number, so uneven scale is averaged: 1, 2 and 3 give 2. Outside
        // local space sizeScale stays 1.
        space.sizeScale = (lengths.x + lengths.y + lengths.z) / 3.0f;
    }
    space.x = UnitOr(Vector3(space.toWorld[0]), Vec3::Right);
    space.y = UnitOr(Vector3(space.toWorld[1]), Vec3::Up);
    space.z = UnitOr(Vector3(space.toWorld[2]), Vec3::Forward);
    return space;
}

glm::vec4 ToVertex(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

/// A quad centred on center, across along side and up along up (each the full extent); the picture's top lies at
/// +up. Its triangles face the viewer.
void AddQuad(MeshData& out, const Vector3& center, const Vector3& side, const Vector3& up, const Vector3& normal,
             const glm::vec4& color) {
    const auto first = uint32_t(out.positions.size());
    const Vector3 halfSide = side * 0.5f, halfUp = up * 0.5f;
    const Vector3 corners[4] = {center - halfSide - halfUp, center + halfSide - halfUp, center + halfSide + halfUp,
                                center - halfSide + halfUp};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        out.positions.push_back(corners[i]);
        out.normals.push_back(normal);
        out.colors.push_back(color);
        out.uvs.push_back(uvs[i]);
    }
    // Corners run lower left, lower right, upper right, upper left. Going 0, 3, 2 makes the cross
    // product of a triangle's edges point along cross(up, side), which is the side the normal is
    // on.
    out.indices.insert(out.indices.end(), {first, first + 3, first + 2, first, first + 2, first + 1});
}

void AddBillboard(MeshData& out, const ParticleQuad& quad, const ParticleRenderSettings& settings,
                  const SimulationFrame& space, const View& view) {
    const Vector3 center = TransformPoint(space.toWorld, quad.position);
    const float size = quad.size * space.sizeScale;
    const glm::vec4 color = ToVertex(quad.color);
    const Vector3 toEye = view.ToEye(center);
    switch (settings.mode) {
    case BillboardMode::Facing: {
        // Turned about the axis toward the viewer by the engine's own rotation rule.
        Quaternion turn = glm::angleAxis(glm::radians(quad.rotation), -view.forward);
        AddQuad(out, center, turn * view.right * size, turn * view.up * size, -view.forward, color);
        return;
    }
    case BillboardMode::Stretched: {
        Vector3 velocity = TransformVector(space.toWorld, quad.velocity);
        // Removes the part of the velocity along the line of sight, leaving the travel that the
        // picture shows. A particle at rest or flying straight at the eye has nothing left and
        // stretches along the camera's up instead.
        Vector3 across = velocity - toEye * glm::dot(velocity, toEye);
        Vector3 along = UnitOr(across, view.up);
        Vector3 side = UnitOr(glm::cross(toEye, along), view.right);
        // Uses the full speed in simulation units, then scales the sum. Size 0.5, lengthScale 2,
        // speed 4 and speedScale 0.1 give 1.0 + 0.4 = 1.4 before sizeScale.
        float length =
            (quad.size * settings.lengthScale + glm::length(quad.velocity) * settings.speedScale) * space.sizeScale;
        AddQuad(out, center, side * size, along * length, toEye, color);
        return;
    }
    case BillboardMode::Horizontal: {
        Quaternion turn = glm::angleAxis(glm::radians(quad.rotation), space.y);
        AddQuad(out, center, turn * space.x * size, turn * space.z * size, space.y, color);
        return;
    }
    case BillboardMode::Vertical: {
        // Keeps the level part of the direction to the eye, so the quad turns about the
        // simulation's y axis and stays upright. Seen from straight above, that part vanishes and
        // the camera's backward direction stands in.
        Vector3 level = toEye - space.y * glm::dot(toEye, space.y);
        Vector3 facing = UnitOr(level, -view.forward);
        Vector3 side = UnitOr(glm::cross(facing, space.y), view.right);
        AddQuad(out, center, side * size, space.y * size, facing, color);
        return;
    }
    }
}

// Depth is measured along the camera's forward axis, not as distance to the eye. Indices are
// sorted instead of the quads, which are a read-only view: depths 2, 5, 3 give the order 1, 2, 0.
// The order must be settled here because blending follows the order of triangles within the mesh.
void AddBillboards(MeshData& out, const ParticleSystem& system, const SimulationFrame& space, const View& view) {
    std::span<const ParticleQuad> quads = system.Billboards();
    std::vector<float> depths(quads.size());
    for (size_t i = 0; i < quads.size(); ++i)
        depths[i] = glm::dot(TransformPoint(space.toWorld, quads[i].position) - view.eye, view.forward);
    std::vector<uint32_t> order(quads.size());
    std::iota(order.begin(), order.end(), 0u);
    // Far ones first; at equal depth the older one first, so that a newer particle lies over it.
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return depths[a] > depths[b]; });
    for (uint32_t i : order)
        AddBillboard(out, quads[i], system.Render(), space, view);
}

void AddTrails(MeshData& out, const ParticleSystem& system, const SimulationFrame& space, const View& view) {
    std::span<const TrailVertex> vertices = system.TrailVertices();
    std::vector<Vector3> points;
    for (const TrailStrip& strip : system.TrailStrips()) {
        // A single point has no direction, and u below would divide by zero. A strip reaching past
        // the vertex array is left out whole.
        if (strip.count < 2 || strip.first + strip.count > vertices.size())
            continue;
        points.clear();
        for (uint32_t i = 0; i < strip.count; ++i)
            points.push_back(TransformPoint(space.toWorld, vertices[strip.first + i].position));
        const auto first = uint32_t(out.positions.size());
        for (uint32_t i = 0; i < strip.count; ++i) {
            const TrailVertex& vertex = vertices[strip.first + i];
            // Direction from the previous point to the next, which evens out bends; an end point
            // stands in for its missing neighbour. With 4 points, i = 0 takes points[1] -
            // points[0] and i = 1 takes points[2] - points[0].
            Vector3 along = points[std::min(i + 1, strip.count - 1)] - points[i > 0 ? i - 1 : 0];
            Vector3 toEye = view.ToEye(points[i]);
            // Where the trail runs straight at the eye or its points coincide, both edges fall on
            // the point and the ribbon narrows to nothing.
            Vector3 side = UnitOr(glm::cross(along, toEye), Vec3::Zero);
            float half = vertex.width * space.sizeScale * 0.5f;
            float u = float(i) / float(strip.count - 1);
            for (int k = 0; k < 2; ++k) {
                out.positions.push_back(points[i] + side * (k == 0 ? -half : half));
                out.normals.push_back(toEye);
                out.colors.push_back(ToVertex(vertex.color));
                out.uvs.push_back({u, float(k)});
            }
        }
        for (uint32_t i = 0; i + 1 < strip.count; ++i) {
            // Point i owns vertices a and a + 1, the next point a + 2 and a + 3. A strip of 3
            // points gives 6 vertices and 4 triangles.
            uint32_t a = first + i * 2;
            out.indices.insert(out.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
        }
    }
}

} // namespace

ParticleMeshes::ParticleMeshes() : _plain(std::make_unique<Material>("Unlit Transparent", "particles")) {}

ParticleMeshes::~ParticleMeshes() = default;

// Entries whose system is gone are dropped first, freeing their meshes. culled is added to, not
// reset, so the caller sets its starting value.
std::vector<ParticleDraw> ParticleMeshes::Build(const Camera& camera,
                                                const std::function<bool(const MeshBounds&)>& inView, int& culled) {
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.system; });
    std::vector<ParticleDraw> draws;
    for (const Ref<ParticleSystem>& ref : ParticleSystem::Enabled()) {
        const ParticleSystem* system = ref.Get();
        if (!system || !system->DrawnByCameras() || !camera.SeesLayer(system->Owner().Layer()))
            continue;
        if (!Add(*system, camera, inView, draws))
            ++culled;
    }
    return draws;
}

std::vector<ParticleDraw> ParticleMeshes::BuildOne(const ParticleSystem& system, const Camera& camera) {
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.system; });
    std::vector<ParticleDraw> draws;
    Add(
        system, camera, [](const MeshBounds&) { return true; }, draws);
    return draws;
}

// True also covers a system with nothing to draw; false is kept for the view test, so that Build
// counts just those systems as culled.
bool ParticleMeshes::Add(const ParticleSystem& system, const Camera& camera,
                         const std::function<bool(const MeshBounds&)>& inView, std::vector<ParticleDraw>& draws) {
    if (!system.IsActiveAndEnabled() || system.ParticleCount() == 0)
        return true;
    const ParticleRenderSettings& settings = system.Render();
    // The cast gives null both for no material and for an object of another type, and _plain
    // covers both. Trails are settled second because they fall back to the billboards' final
    // choice.
    const Material* material = dynamic_cast<const Material*>(settings.material.Get());
    if (!material)
        material = _plain.get();
    const Material* trailMaterial = dynamic_cast<const Material*>(settings.trailMaterial.Get());
    if (!trailMaterial)
        trailMaterial = material;

    // A new entry holds an empty Ref, which marks it for filling. Its meshes sit behind
    // unique_ptr, so their addresses hold while more systems are added.
    Entry& entry = _entries[system.InstanceId()];
    if (!entry.system) {
        entry.system = const_cast<ParticleSystem*>(&system);
        entry.billboards = std::make_unique<Mesh>(MeshData{}, system.Owner().Name() + " particles");
    }
    const View view = ViewOf(camera);
    const SimulationFrame space = FrameOf(system);
    MeshData billboards;
    MeshData trails;
    // With a shared material the trails must enter the billboards' mesh first, so that the
    // billboards are drawn over them.
    AddTrails(trailMaterial == material ? billboards : trails, system, space, view);
    AddBillboards(billboards, system, space, view);

    // Both draws of a system sort as one, trails first.
    MeshBounds whole = Union(billboards.Bounds(), trails.Bounds());
    if (whole.IsEmpty())
        return true;
    if (!inView(whole))
        return false;
    if (!trails.IsEmpty()) {
        if (!entry.trails)
            entry.trails = std::make_unique<Mesh>(MeshData{}, system.Owner().Name() + " trails");
        entry.trails->SetData(std::move(trails));
        draws.push_back({entry.trails.get(), trailMaterial, whole, settings.sortingOrder});
    }
    if (!billboards.IsEmpty()) {
        entry.billboards->SetData(std::move(billboards));
        draws.push_back({entry.billboards.get(), material, whole, settings.sortingOrder});
    }
    return true;
}
