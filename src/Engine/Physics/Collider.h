#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

class Rigidbody;
class SceneObject;
class PhysicsWorld;
struct RayHit;

/// How two colliders' friction or bounce values become the contact's value. Where the two sides ask for
/// different rules, the later one in this list wins.
enum class Combine { Mean, Least, Product, Greatest };

/// The surface of a collider.
struct PhysicsMaterial {
    static void Describe(Fields<PhysicsMaterial>& fields);

    float friction = 0.6f; ///< 0 (ice) and up; 1 holds a box on a 45 degree slope
    float bounce = 0; ///< 0 (no bounce) to 1 (keeps all its speed)
    Combine frictionRule = Combine::Mean;
    Combine bounceRule = Combine::Mean;

    friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

/// A contact between two solid colliders, as one side sees it.
struct Collision {
    Ref<Collider> collider; ///< the other side's collider that touched
    Ref<Rigidbody> body; ///< the other side's body; empty when it is static
    Ref<SceneObject> object; ///< the other side's body object, or its collider's object when static
    Ref<Collider> ownCollider; ///< this side's collider that touched
    Vector3 point{0}; ///< world space; the first point of contact
    Vector3 normal{0}; ///< unit, pointing from the other side towards this one
    Vector3 relativeVelocity{0}; ///< this side's velocity minus the other's at the point, before they met; m/s
};

/// What the engine knows of a collider's shape, in the collider object's local units (before its world scale).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Hull, Mesh };
    Kind kind = Kind::Box;
    Vector3 size{1}; ///< box edges
    float radius = 0.5f; ///< sphere and capsule
    float height = 2; ///< capsule, end to end
    int direction = 1; ///< capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* points = nullptr; ///< hull and mesh vertices; owned by the collider
    const std::vector<uint32_t>* triangles = nullptr; ///< mesh: three vertex indices each
};

/// A shape that other colliders touch. It joins the body of the nearest ancestor (itself included) that has an
/// enabled Rigidbody, keeping its own object's layer; without one it is static. A trigger reports overlaps to
/// both sides and pushes nothing; it adds nothing to its body's mass.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);
    ~Collider() override;

    /// The shape's middle in the object's local space (scaled with it).
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);

    /// The body this collider moves with, or nullptr when it is static. Settled at the next step or query.
    Rigidbody* Body() const;
    /// The nearest hit of a ray with this collider alone, whatever its layer or trigger flag; distance in world
    /// units along the normalised direction.
    std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance) const;
    /// Corners of the world-space box around the shape, {min, max}; empty boxes at the object's position
    /// while the collider is not in a physics world.
    std::pair<Vector3, Vector3> WorldBounds() const;

    /// The shape as the engine builds it.
    virtual ColliderShape Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Subclasses call this when their shape's values change.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    Vector3 _center{0};
    bool _isTrigger = false;
    PhysicsMaterial _material;

    PhysicsWorld* _world = nullptr; ///< set while registered; the world unregisters before it goes
    struct PhysicsColliderRecord* _record = nullptr;
};
