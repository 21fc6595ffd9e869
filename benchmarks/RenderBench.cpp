/*
 * Times a whole frame of the renderer, including reading the finished picture back, for a table of
 * 20 or 80 goods. It sets up a world with a render system and an offscreen device, adds a camera,
 * a light, a floor and the goods, and runs one untimed frame before the loop. Draw calls and
 * triangles are reported from the last frame drawn.
 */
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Rendering/PrimitiveMesh.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

#include <benchmark/benchmark.h>

namespace {

// A table of goods of four kinds (about 600 triangles each) on a floor, under the key light with shadows, drawn
// offscreen at the playtest's screenshot size.
void DrawTableOfGoods(benchmark::State& state) {
    World world;
    world.AddSystem(std::make_unique<RenderSystem>());
    // The world owns the system by now, so it is fetched back by type for the calls further down.
    RenderSystem& renderer = *world.GetSystem<RenderSystem>();
    auto device = GraphicsDevice::CreateOffscreen({540, 960});
    // Without a graphics context the benchmark is marked as skipped and returns before its timing
    // loop.
    if (!device) {
        state.SkipWithError("no GL context");
        return;
    }
    renderer.SetDevice(std::move(device));
    SceneObject& eye = SceneObject::Create("Camera");
    eye.GetTransform().SetPosition({-6.0f, 14.0f, 0.0f});
    // Needs the position set first, since the direction is taken from where the camera stands.
    eye.GetTransform().LookAt({1.0f, 6.5f, 0.0f});
    eye.AddComponent<Camera>().SetFieldOfView(45.0f);
    SceneObject::Create("Light").AddComponent<Light>().GetTransform().SetForward({0.4f, -1.0f, -0.2f});
    SceneObject& floor = SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0, 6.5f, 0});
    MeshDrawer& floorDrawer = floor.AddComponent<MeshDrawer>();
    floorDrawer.SetMesh(&Assets::Create<Mesh>(PrimitiveMesh::Plane({30, 30})));
    floorDrawer.SetSharedMaterial(&Assets::Create<Material>("Toy"));
    const MeshData kinds[] = {PrimitiveMesh::Sphere(0.3f, 24, 13),
                              PrimitiveMesh::RoundedBox({0.5f, 0.4f, 0.5f}, 0.1f, 3),
                              PrimitiveMesh::Torus(0.22f, 0.09f, 24, 12), PrimitiveMesh::Sphere(0.25f, 20, 15)};
    std::vector<Mesh*> meshes;
    std::vector<Material*> materials;
    for (const MeshData& kind : kinds) {
        meshes.push_back(&Assets::Create<Mesh>(kind));
        materials.push_back(&Assets::Create<Material>("Toy"));
    }
    for (int64_t i = 0; i < state.range(0); ++i) {
        SceneObject& good = SceneObject::Create("Good");
        // Ten goods to a row, 0.7 apart: number 23 is in column 3 of row 2, at x = 1.1 and z =
        // -1.6.
        good.GetTransform().SetPosition({float(i % 10) * 0.7f - 1.0f, 6.9f, float(i / 10) * 0.7f - 3.0f});
        MeshDrawer& drawer = good.AddComponent<MeshDrawer>();
        // Goods take the four kinds in turn and share the meshes and materials, so 80 goods still
        // use only four of each.
        drawer.SetMesh(meshes[size_t(i) % 4]);
        drawer.SetSharedMaterial(materials[size_t(i) % 4]);
    }
    world.RunFrame(1.0 / 60);
    for (auto _ : state) {
        world.RunFrame(1.0 / 60);
        renderer.ReadScreen();
    }
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
    state.counters["triangles"] = double(renderer.LastFrame().triangles);
}
BENCHMARK(DrawTableOfGoods)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

} // namespace
