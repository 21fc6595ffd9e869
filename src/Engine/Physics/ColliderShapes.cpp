/*
 * Turns a collider's description into a Bullet shape with the world scale applied, and sets the
 * record's offset and volume to match. Build puts the new shape in the record and moves the old
 * one to a retired list, which ReleaseRetired empties later. A triangle mesh is kept unscaled in
 * the record and wrapped in a thin scaled shape, so a change of scale alone does not build its
 * tree again. Retire empties a record and marks it dirty, so the next Build starts from nothing.
 */
#include "Engine/Physics/ColliderShapes.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsRecords.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>

namespace {

constexpr float BoxMargin = 0.04f;
constexpr float HullMargin = 0.01f;
constexpr float MeshMargin = 0.01f;

Vector3 SafeScale(Vector3 scale) {
    return glm::max(glm::abs(scale), Vector3(MinExtent));
}

} // namespace

ColliderShapes::ColliderShapes() = default;
ColliderShapes::~ColliderShapes() = default;

void ColliderShapes::Build(PhysicsColliderRecord& record, bool dynamicMember) {
    const Collider& collider = *record.collider;
    ColliderShape description = collider.Shape();
    Vector3 signedScale = collider.GetTransform().LossyScale();
    // The sign is kept so that mirrored objects mirror their centres, hull points and meshes; an
    // axis near zero is pushed out to MinExtent so that nothing collapses to a plane.
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(signedScale[axis]) < MinExtent)
            signedScale[axis] = signedScale[axis] < 0 ? -MinExtent : MinExtent;
    Vector3 scale = SafeScale(signedScale);
    Vector3 center = collider.Center() * signedScale;
    record.builtScale = collider.GetTransform().LossyScale();
    record.offset = btTransform(btQuaternion::getIdentity(), ToBt(center));
    std::unique_ptr<btCollisionShape> shape;

    bool wantsMesh = description.kind == ColliderShape::Kind::Mesh;
    // Bullet's triangle mesh shapes are made for objects that no forces move, so a dynamic body
    // gets the hull of the same points. The warning is given once per record.
    if (wantsMesh && dynamicMember) {
        if (!record.hullWarned)
            Log::Warning("the mesh collider on {} moves with a dynamic body and uses its convex hull",
                         collider.Owner().Path());
        record.hullWarned = true;
        description.kind = ColliderShape::Kind::Hull;
    }
    // Without one whole triangle there is no tree to build. The Mesh case below relies on this
    // check when it dereferences the triangles.
    if (wantsMesh && description.kind == ColliderShape::Kind::Mesh &&
        (!description.triangles || description.triangles->size() < 3))
        description.kind = ColliderShape::Kind::Hull;

    switch (description.kind) {
    case ColliderShape::Kind::Box: {
        Vector3 half = glm::max(glm::abs(description.size) * scale / 2.0f, Vector3(MinExtent));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        float smallest = std::min({half.x, half.y, half.z});
        // Keeps the margin small against a thin box: a smallest half edge of 0.05 gives 0.01
        // instead of 0.04.
        box->setMargin(std::min(BoxMargin, smallest * 0.2f));
        record.volume = 8 * half.x * half.y * half.z;
        shape = std::move(box);
        break;
    }
    case ColliderShape::Kind::Sphere: {
        // A sphere cannot stretch, so the largest axis decides: radius 0.5 under scale (1, 2, 1)
        // becomes 1.
        float radius = std::max(std::abs(description.radius) * std::max({scale.x, scale.y, scale.z}), MinExtent);
        shape = std::make_unique<btSphereShape>(radius);
        record.volume = 4.0f / 3.0f * glm::pi<float>() * radius * radius * radius;
        break;
    }
    case ColliderShape::Kind::Capsule: {
        int axis = description.direction;
        float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        float radius = std::max(std::abs(description.radius) * across, MinExtent);
        // Bullet wants the distance between the centres of the round ends, not the full height:
        // height 2 and radius 0.5 at scale 1 give 1. A capsule too short for its radius ends up as
        // a sphere of length 0.
        float length = std::max(std::abs(description.height) * scale[axis] - 2 * radius, 0.0f);
        if (axis == 0)
            shape = std::make_unique<btCapsuleShapeX>(radius, length);
        else if (axis == 2)
            shape = std::make_unique<btCapsuleShapeZ>(radius, length);
        else
            shape = std::make_unique<btCapsuleShape>(radius, length);
        record.volume = glm::pi<float>() * radius * radius * (length + 4.0f / 3.0f * radius);
        break;
    }
    case ColliderShape::Kind::Hull: {
        std::vector<btVector3> points;
        if (description.points)
            for (Vector3 point : *description.points)
                points.push_back(ToBt((point + collider.Center()) * signedScale));
        if (points.empty()) {
            // A body still needs some shape for a collider without points; the zero volume goes
            // with it.
            shape = std::make_unique<btSphereShape>(MinExtent);
            record.volume = 0;
            break;
        }
        btVector3 low = points[0], high = points[0];
        for (const btVector3& point : points) {
            low.setMin(point);
            high.setMax(point);
        }
        // The points are moved around the middle of their bounds and the offset carries the shift,
        // so x from 1 to 3 becomes -1 to 1 with offset 2. This replaces the offset set above,
        // since the points already include the centre.
        btVector3 middle = (low + high) / 2;
        for (btVector3& point : points)
            point -= middle;
        record.offset = btTransform(btQuaternion::getIdentity(), middle);
        auto hull = std::make_unique<btConvexHullShape>(&points[0].x(), int(points.size()), sizeof(btVector3));
        btVector3 extent = (high - low) / 2;
        float smallest = std::max(std::min({extent.x(), extent.y(), extent.z()}), MinExtent);
        hull->setMargin(std::min(HullMargin, smallest * 0.1f));
        // This is the volume of the bounding box, not of the hull itself; the lower limits keep it
        // above zero for flat point sets.
        record.volume =
            8 * std::max(extent.x(), MinExtent) * std::max(extent.y(), MinExtent) * std::max(extent.z(), MinExtent);
        shape = std::move(hull);
        break;
    }
    case ColliderShape::Kind::Mesh: {
        // The centre is baked into the vertices but the scale is not, so a moved centre needs
        // meshDirty just as new points do.
        if (record.meshDirty || !record.inner) {
            if (record.inner)
                _retired.push_back(std::move(record.inner));
            // The old tree reads its vertices from this mesh, so the mesh has to be kept for as
            // long as the tree.
            if (record.mesh)
                _retiredMeshes.push_back(std::move(record.mesh));
            record.mesh = std::make_unique<btTriangleMesh>();
            const auto& points = *description.points;
            const auto& triangles = *description.triangles;
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                // A triangle with an index past the last vertex is left out, and so are one or two
                // leftover indices at the end.
                if (triangles[i] >= points.size() || triangles[i + 1] >= points.size() ||
                    triangles[i + 2] >= points.size())
                    continue;
                record.mesh->addTriangle(ToBt(points[triangles[i]] + collider.Center()),
                                         ToBt(points[triangles[i + 1]] + collider.Center()),
                                         ToBt(points[triangles[i + 2]] + collider.Center()));
            }
            auto bvh = std::make_unique<btBvhTriangleMeshShape>(record.mesh.get(), true);
            bvh->setMargin(MeshMargin);
            bvh->setUserPointer(&record);
            record.inner = std::move(bvh);
            record.meshDirty = false;
        }
        record.offset = btTransform::getIdentity();
        shape = std::make_unique<btScaledBvhTriangleMeshShape>(static_cast<btBvhTriangleMeshShape*>(record.inner.get()),
                                                               ToBt(signedScale));
        record.volume = 0;
        break;
    }
    }
    shape->setUserPointer(&record);
    if (record.shape)
        _retired.push_back(std::move(record.shape));
    record.shape = std::move(shape);
    record.shapeDirty = false;
}

void ColliderShapes::Retire(PhysicsColliderRecord& record) {
    if (record.shape) {
        // A retired shape may outlive its record, so it must no longer lead back to it.
        record.shape->setUserPointer(nullptr);
        _retired.push_back(std::move(record.shape));
    }
    if (record.inner) {
        record.inner->setUserPointer(nullptr);
        _retired.push_back(std::move(record.inner));
    }
    if (record.mesh)
        _retiredMeshes.push_back(std::move(record.mesh));
    record.shapeDirty = record.meshDirty = true;
}

void ColliderShapes::ReleaseRetired() {
    // Shapes go before the triangle meshes they point into.
    _retired.clear();
    _retiredMeshes.clear();
}
