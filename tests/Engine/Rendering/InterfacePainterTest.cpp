#include "RenderFixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

/// Paints a quad over the screen, then a drawable over the quad, as the interface does.
class QuadThenMesh : public WorldSystem, public InterfacePainter {
public:
    void PaintOverScreen(RenderSystem& renderer) override {
        QuadBatch batch;
        batch.AddRect({0, 0, 1080, 1920}, {0, 0, 1, 1});
        renderer.DrawQuads(batch, glm::orthoLH_NO(0.0f, 1080.0f, 0.0f, 1920.0f, -1.0f, 1.0f));
        if (Drawable* drawable = mesh.Get())
            renderer.DrawDrawable(*drawable, *view, {.clip = clip});
        ++screens;
    }
    void PaintOverCamera(RenderSystem& renderer, Camera& camera) override { cameras.push_back(camera.Owner().Name()); }

    Ref<Drawable> mesh;
    Ref<Camera> view;
    std::optional<Vector4> clip;
    int screens = 0;
    std::vector<std::string> cameras;
};

class InterfacePainterTest : public RenderFixture {};

TEST_F(InterfacePainterTest, PainterDrawsAMeshOverItsQuadAndCamerasSkipThatMesh) {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0}, "Main");
    // A template camera never draws by itself; it only says how the screen's pixels are seen.
    SceneObject& viewObject = SceneObject::CreateTemplate("Screen View");
    viewObject.GetTransform().SetPosition({540, 960, -1000});
    Camera& view = viewObject.AddComponent<Camera>();
    view.SetProjection(Projection::Orthographic);
    view.SetOrthographicSize(960);
    view.SetNearPlane(0);
    view.SetFarPlane(2000);
    MeshDrawer& ball =
        AddDrawer(AddMeshAsset(PrimitiveMesh::Sphere(1.0f)), AddMaterial("Unlit", {1, 0, 0, 1}), {540, 960, 0}, "Ball");
    ball.GetTransform().SetLocalScale(Vector3(200));
    ball.SetDrawnByCameras(false);
    // The main camera would see the ball at the origin if it drew it.
    MeshDrawer& twin =
        AddDrawer(AddMeshAsset(PrimitiveMesh::Sphere(1.0f)), AddMaterial("Unlit", {0, 1, 0, 1}), {0, 0, 0}, "Twin");
    world.AddSystem(std::make_unique<QuadThenMesh>());
    auto& painter = *world.GetSystem<QuadThenMesh>();
    painter.mesh = &ball;
    painter.view = &view;
    Step();

    Image picture = renderer->ReadScreen();
    auto screenPixel = [&](Vector2 point) {
        Vector2 window = GameScreen::ScreenToWindow(point);
        return picture.Pixel(int(window.x), picture.height - 1 - int(window.y));
    };
    EXPECT_EQ(screenPixel({540, 960}), glm::u8vec4(255, 0, 0, 255)) << "the mesh over the painter's quad";
    EXPECT_EQ(screenPixel({100, 100}), glm::u8vec4(0, 0, 255, 255)) << "the quad over the camera's picture";
    EXPECT_EQ(painter.screens, 1);
    EXPECT_EQ(painter.cameras, std::vector<std::string>{"Main"});

    // Clipped to the left of the screen's middle, the mesh leaves the quad showing on the right.
    painter.clip = Vector4(0, 0, 540, 1920);
    Step();
    picture = renderer->ReadScreen();
    EXPECT_EQ(screenPixel({500, 960}), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(screenPixel({580, 960}), glm::u8vec4(0, 0, 255, 255));
    painter.clip.reset();

    // Drawn by the camera, the ball at the origin would cover the twin there; moved aside, it still may not show.
    twin.SetEnabled(false);
    painter.mesh = nullptr;
    ball.GetTransform().SetPosition({0, 0, 0});
    ball.GetTransform().SetLocalScale(Vector3(1));
    Step();
    picture = renderer->ReadScreen();
    EXPECT_EQ(PixelAt(picture, camera, {0, 0, 0}), glm::u8vec4(0, 0, 255, 255)) << "cameras leave the ball alone";
}

} // namespace
