/*
 * Free functions that forward to the one PhysicsSystem, so that callers need no world in hand.
 * Gravity, the layer matrix and automatic stepping are settings of the system itself, while rays,
 * overlaps and Simulate go to its main world. Only the layer functions carry logic of their own:
 * they edit or build 32 rows of bits in which bit b of row a and bit a of row b must agree.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Physics {

Vector3 Gravity() {
    return PhysicsSystem::Get().Gravity();
}

void SetGravity(Vector3 gravity) {
    PhysicsSystem::Get().SetGravity(gravity);
}

bool LayersCollide(int a, int b) {
    return PhysicsSystem::Get().LayersCollide(a, b);
}

// Edits a copy of the whole matrix, so nothing takes effect until SetLayerMatrix hands it back.
void SetLayersCollide(int a, int b, bool collide) {
    auto rows = PhysicsSystem::Get().LayerMatrix();
    // Wrapping the index keeps the shifts below within 32 bits: 33 becomes 1.
    a &= 31;
    b &= 31;
    if (collide) {
        // Both rows are written to stay symmetric: for a = 2 and b = 5, row 2 gains bit 5 and row
        // 5 gains bit 2.
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    } else {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    }
    PhysicsSystem::Get().SetLayerMatrix(rows);
}

std::array<uint32_t, 32> LayerMatrix() {
    return PhysicsSystem::Get().LayerMatrix();
}

void SetLayerMatrix(const std::array<uint32_t, 32>& rows) {
    PhysicsSystem::Get().SetLayerMatrix(rows);
}

std::array<uint32_t, 32> DefaultLayerMatrix() {
    struct Row {
        int layer;
        std::vector<int> meets;
    };
    // Goods, tables and boxes; scoops and drops; the interface; lids and ring walls; the slingshot's good; boxes'
    // triggers; thrown-away things; the drag catcher; the slingshot preview; room bounds; collected goods;
    // render-texture-only things; the insects' ground; goods that rest on a table but leave the pointer to what
    // holds them.
    const std::vector<Row> listed = {
        {0, {0, 9, 11, 15, 16, 18}},
        {2, {2}},
        {5, {}},
        {9, {0}},
        {10, {}},
        {11, {0, 16}},
        {12, {}},
        {13, {}},
        {14, {14}},
        {15, {0}},
        {16, {0, 11, 16}},
        {17, {}},
        {18, {0}},
        {19, {0, 19}},
    };
    // Marks the layers that have a row, even an empty one. Layer 5 is listed with nothing to meet,
    // so it collides with nothing, unlike a layer that is left out.
    uint32_t listedBits = 0;
    for (const Row& row : listed)
        listedBits |= 1u << row.layer;
    std::array<uint32_t, 32> rows{};
    // A layer left out meets itself and the others left out: layer 1 gets bits 1, 3 and 4, but not
    // 0 or 2.
    for (int layer = 0; layer < 32; ++layer)
        if (!((listedBits >> layer) & 1u))
            rows[layer] = ~listedBits;
    // Pairs are mirrored, so naming one side is enough: layer 0 does not name 19, yet gains bit 19
    // from that row.
    for (const Row& row : listed)
        for (int other : row.meets) {
            rows[row.layer] |= 1u << other;
            rows[other] |= 1u << row.layer;
        }
    return rows;
}

bool AutoSimulation() {
    return PhysicsSystem::Get().AutoSimulation();
}

void SetAutoSimulation(bool automatic) {
    PhysicsSystem::Get().SetAutoSimulation(automatic);
}

void Simulate(float step) {
    PhysicsSystem::Get().Main().Simulate(step);
}

std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                              TriggerHits triggers) {
    return MainWorld().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RayHit> RaycastThrough(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                   TriggerHits triggers) {
    return MainWorld().RaycastThrough(origin, direction, maxDistance, layerMask, triggers);
}

int RaycastInto(Vector3 origin, Vector3 direction, float maxDistance, std::span<RayHit> hits, uint32_t layerMask,
                TriggerHits triggers) {
    return MainWorld().RaycastInto(origin, direction, maxDistance, hits, layerMask, triggers);
}

std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, uint32_t layerMask, TriggerHits triggers) {
    return MainWorld().OverlapSphere(centre, radius, layerMask, triggers);
}

PhysicsWorld& MainWorld() {
    return PhysicsSystem::Get().Main();
}

PhysicsWorld& CreateSceneWorld(Scene& scene) {
    return PhysicsSystem::Get().CreateSceneWorld(scene);
}

PhysicsWorld* SceneWorld(const Scene& scene) {
    return PhysicsSystem::Get().SceneWorld(scene);
}

} // namespace Physics
