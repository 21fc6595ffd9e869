/*
 * Breaks a mesh into separate physics objects, one per triangle. SplitMesh reads the mesh and
 * materials from the owner's drawer, and TriangleOf cuts out each triangle as a small mesh of its
 * own. Each piece starts in the owner's place, gets a box collider and a body, and is pushed by an
 * explosion force from a random point nearby. The original is hidden or destroyed only after the
 * last piece is made, because the loop reads its mesh data throughout.
 */
#include "Items/Utilities/TriangleExplosion.h"

#include "Engine/Math/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

#include <fmt/format.h>

#include <memory>

namespace {

/// Keeps the mesh of one piece alive as long as the piece.
class TrianglePiece : public Component {
public:
    std::unique_ptr<Mesh> mesh;
};

REGISTER_COMPONENT(TrianglePiece, Component);

// The piece is seen from both sides: the triangle, then the same triangle wound the other way.
MeshData TriangleOf(const MeshData& source, size_t first) {
    MeshData piece;
    for (size_t k = 0; k < 3; ++k) {
        // Vertices are copied out in index order, so a piece numbers its own corners 0 to 2
        // whatever their numbers were in the source. Normals, colours and uvs are copied only when
        // the source has them.
        const uint32_t v = source.indices[first + k];
        piece.positions.push_back(source.positions[v]);
        if (!source.normals.empty())
            piece.normals.push_back(source.normals[v]);
        if (!source.colors.empty())
            piece.colors.push_back(source.colors[v]);
        if (!source.uvs.empty())
            piece.uvs.push_back(source.uvs[v]);
    }
    piece.indices = {0, 1, 2, 2, 1, 0};
    return piece;
}

} // namespace

REGISTER_COMPONENT(TriangleExplosion, Component);

void TriangleExplosion::SplitMesh(bool destroy) {
    MeshDrawer* drawer = Owner().GetComponent<MeshDrawer>();
    const Mesh* mesh = drawer ? drawer->GetMesh().Get() : nullptr;
    if (!mesh)
        return;
    if (Collider* collider = Owner().GetComponent<Collider>())
        collider->SetEnabled(false);
    const MeshData& data = mesh->Data();
    const std::vector<Ref<Material>> materials = drawer->SharedMaterials();
    const Vector3 position = GetTransform().Position();
    const Quaternion rotation = GetTransform().Rotation();
    Scene* scene = Owner().GetScene();
    Random& random = Random::Shared();
    // Writing the test as i + 2 < size skips an incomplete last triangle and does not wrap below
    // zero on an empty list: 7 indices give pieces at 0 and 3.
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const std::string name = fmt::format("Triangle  {}", i / 3);
        SceneObject& piece = scene ? SceneObject::CreateIn(*scene, name) : SceneObject::Create(name);
        piece.GetTransform().SetPositionAndRotation(position, rotation);
        TrianglePiece& holder = piece.AddComponent<TrianglePiece>();
        holder.mesh = std::make_unique<Mesh>(TriangleOf(data, i), name);
        MeshDrawer& pieceDrawer = piece.AddComponent<MeshDrawer>();
        // The drawer is given a bare pointer, so the holder component on the same object has to
        // own the mesh.
        pieceDrawer.SetMesh(holder.mesh.get());
        pieceDrawer.SetSharedMaterials(materials);
        BoxCollider& box = piece.AddComponent<BoxCollider>();
        const MeshBounds bounds = holder.mesh->Bounds();
        box.SetCenter(bounds.Center());
        // A triangle lying flat along an axis has no thickness there, so each side of the box is
        // raised to at least 0.01.
        box.SetSize(glm::max(bounds.Size(), Vector3(0.01f)));

        const float x = random.Range(-0.5f, 0.5f);
        const float y = random.Range(0.0f, 0.5f);
        const float z = random.Range(-0.5f, 0.5f);
        Rigidbody& body = piece.AddComponent<Rigidbody>();
        body.SetMass(PieceMass);
        // The offset is added in world axes, whatever the object's rotation. Its y is never
        // negative, so the blast centre is level with the object's position or up to half a unit
        // above it, and differs for each piece.
        body.AddExplosionForce(ExplosionForce, position + Vector3(x, y, z), ExplosionRadius);
    }
    drawer->SetEnabled(false);
    if (destroy)
        Destroy(Owner());
}
