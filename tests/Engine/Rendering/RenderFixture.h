/*
 * Prepares a world with a renderer on an offscreen device, and gives tests short ways to fill a
 * scene and read it back. Set-up attaches the device before the test body runs; the Add helpers
 * then create the objects and assets that the next frame draws. A test reads the finished picture
 * and asks for the pixel under a world point, so checks can be written in world units.
 */
#pragma once

#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Rendering/PrimitiveMesh.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/TestWorld.h"

/// A world with a renderer that draws offscreen into a small portrait picture. Tests that need pixels skip when no
/// GL context can be made at all.
class RenderFixture : public TestWorld {
protected:
    static constexpr glm::ivec2 PictureSize{270, 480};

    void SetUp() override {
        world.AddSystem(std::make_unique<RenderSystem>());
        renderer = world.GetSystem<RenderSystem>();
        auto device = GraphicsDevice::CreateOffscreen(PictureSize);
        // The skip also returns from set-up, so GoogleTest leaves out the test body and nothing is
        // drawn without a device.
        if (!device)
            GTEST_SKIP() << "no GL ES 3.0 context can be made here";
        renderer->SetDevice(std::move(device));
    }

    Camera& AddCamera(Vector3 position, Vector3 target, std::string name = "Camera") {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        object.GetTransform().LookAt(target);
        Camera& camera = object.AddComponent<Camera>();
        // Mid grey reads back as 128 in each colour channel, the value that tests compare bare
        // background with.
        camera.SetBackground({0.5f, 0.5f, 0.5f, 1.0f});
        return camera;
    }

    Light& AddLight(Vector3 direction) {
        SceneObject& object = SceneObject::Create("Light");
        object.GetTransform().SetForward(direction);
        Light& light = object.AddComponent<Light>();
        light.SetShadowStrength(1.0f);
        return light;
    }

    Material& AddMaterial(std::string shader, Color color) {
        Material& material = Assets::Create<Material>(std::move(shader));
        material.SetMainColor(color);
        return material;
    }

    Mesh& AddMeshAsset(MeshData data) { return Assets::Create<Mesh>(std::move(data)); }

    MeshDrawer& AddDrawer(Mesh& mesh, Material& material, Vector3 position, std::string name = "Thing") {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        MeshDrawer& drawer = object.AddComponent<MeshDrawer>();
        drawer.SetMesh(&mesh);
        drawer.SetSharedMaterial(&material);
        return drawer;
    }

    /// The picture's pixel where a screen camera shows a world point.
    static glm::u8vec4 PixelAt(const Image& picture, const Camera& camera, Vector3 world) {
        Vector2 window = GameScreen::ScreenToWindow(Vector2(camera.WorldToScreen(world)));
        // Clamping makes a point outside the picture read its nearest edge pixel.
        int x = std::clamp(int(window.x), 0, picture.width - 1);
        // Window y runs up from the bottom while picture rows run down from the top: window y 0 is
        // row 479 of 480.
        int y = std::clamp(picture.height - 1 - int(window.y), 0, picture.height - 1);
        return picture.Pixel(x, y);
    }

    // Mean of the three colour channels on the 0 to 255 scale; alpha is left out.
    static float Brightness(glm::u8vec4 pixel) { return (float(pixel.x) + float(pixel.y) + float(pixel.z)) / 3.0f; }

    RenderSystem* renderer = nullptr;
};
