#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class Collider;
class Rigidbody;
class PhysicsWorld;
class Scene;

/// One hit of a ray.
struct RayHit {
    Ref<Collider> collider;
    Ref<Rigidbody> body; ///< empty for a static collider
    Vector3 point{0};
    Vector3 normal{0}; ///< the surface's outward normal, world space, unit length
    float distance = 0; ///< world units from the ray's origin
};

/// Whether a query reports triggers.
enum class TriggerHits { Include, Skip };

/// The main physics world of the current game world, and the settings every physics world shares.
namespace Physics {

constexpr uint32_t AllLayers = 0xffffffffu;
/// Rays and sweeps with no end given stop this far away, in world units.
constexpr float FarDistance = 2000;

/// m/s², (0, -9.81, 0) at first.
Vector3 Gravity();
void SetGravity(Vector3 gravity);

/// Whether layers a and b (0..31) touch and overlap each other; symmetric.
bool LayersCollide(int a, int b);
void SetLayersCollide(int a, int b, bool collide);
/// One row of bits per layer: bit b of row a says whether a and b collide. Made symmetric when set.
std::array<uint32_t, 32> LayerMatrix();
void SetLayerMatrix(const std::array<uint32_t, 32>& rows);
/// The game's own layers and what each meets; layers it does not use collide with each other only.
std::array<uint32_t, 32> DefaultLayerMatrix();

/// Whether the world steps physics every 0.02 s of game time; when off, Simulate does it.
bool AutoSimulation();
void SetAutoSimulation(bool automatic);
/// Steps the main world by step seconds now, with contact calls.
void Simulate(float step);

/// The nearest collider the ray meets within maxDistance, of the given layers.
std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = FarDistance,
                              uint32_t layerMask = AllLayers, TriggerHits triggers = TriggerHits::Include);
/// Every collider the ray meets, nearest first, each once.
std::vector<RayHit> RaycastThrough(Vector3 origin, Vector3 direction, float maxDistance = FarDistance,
                                   uint32_t layerMask = AllLayers, TriggerHits triggers = TriggerHits::Include);
/// The nearest colliders the ray meets, nearest first and each once, written into hits without allocating; gives
/// how many were written. At most 32 are kept whatever the buffer's size; entries past the count are left alone.
int RaycastInto(Vector3 origin, Vector3 direction, float maxDistance, std::span<RayHit> hits,
                uint32_t layerMask = AllLayers, TriggerHits triggers = TriggerHits::Include);
/// Colliders that overlap the ball, in the order they were made.
std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, uint32_t layerMask = AllLayers,
                                     TriggerHits triggers = TriggerHits::Include);

/// The world that steps with the frame.
PhysicsWorld& MainWorld();
/// Gives scene a physics world of its own, with the same settings: it steps only when told, is not seen by the
/// main world's queries and makes no contact calls. Objects made in the scene afterwards live in it.
PhysicsWorld& CreateSceneWorld(Scene& scene);
/// The scene's own world, or nullptr when it uses the main one.
PhysicsWorld* SceneWorld(const Scene& scene);

} // namespace Physics
