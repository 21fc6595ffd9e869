#pragma once

#include <memory>
#include <vector>

struct PhysicsColliderRecord;
class btCollisionShape;
class btTriangleMesh;

/// Makes the Bullet shape of a collider from its description and world scale, and keeps replaced shapes alive
/// until the world's next sync is done, since a body may point at them until it is built again.
class ColliderShapes {
public:
    ColliderShapes();
    ~ColliderShapes();
    ColliderShapes(const ColliderShapes&) = delete;
    ColliderShapes& operator=(const ColliderShapes&) = delete;

    /// dynamicMember: the collider moves with a dynamic body, so a mesh becomes its convex hull.
    void Build(PhysicsColliderRecord& record, bool dynamicMember);
    /// Takes the collider's shapes away from it, to be built again when it is next needed.
    void Retire(PhysicsColliderRecord& record);
    /// Frees the shapes replaced or retired since the last call.
    void ReleaseRetired();

private:
    std::vector<std::unique_ptr<btCollisionShape>> _retired;
    std::vector<std::unique_ptr<btTriangleMesh>> _retiredMeshes;
};
