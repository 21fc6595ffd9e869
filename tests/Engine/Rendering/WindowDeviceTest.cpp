/*
 * Opens a hidden SDL window with a real GL context and checks that a frame reaches it letterboxed,
 * and that creating a device without a current context throws. Machines without a video driver or
 * context skip the tests.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

#include <SDL.h>

namespace {

/// An SDL window with an ES 3.0 context current, as the application opens it.
class WindowDeviceTest : public TestWorld {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no video driver: " << SDL_GetError();
        // Attributes apply to windows and contexts created later, so they have to come before
        // both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("test", 0, 0, 200, 160, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context)
            GTEST_SKIP() << "no GL context for a window: " << SDL_GetError();
    }
    // Runs after a skipped SetUp too, hence the null checks. The device goes first, while its
    // context still exists, then the context, then the window.
    void TearDown() override {
        if (RenderSystem* renderer = world.GetSystem<RenderSystem>())
            renderer->SetDevice(nullptr);
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        TestWorld::TearDown();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

TEST_F(WindowDeviceTest, DrawsIntoTheWindowLetterboxedToThePortraitScreen) {
    world.AddSystem(std::make_unique<RenderSystem>());
    RenderSystem& renderer = *world.GetSystem<RenderSystem>();
    renderer.SetDevice(GraphicsDevice::CreateForWindow(window));
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.SetBackground({1, 0, 0, 1});
    Step();

    ASSERT_EQ(GameScreen::WindowSize(), glm::ivec2(200, 160));
    PixelRect box = GameScreen::Letterbox();
    // The full height of 160 is used, the width is 160 * 9 / 16 = 90, and the remaining 110 is
    // split into two bars of 55. So x = 100 lies in the picture and x = 20 in the left bar.
    EXPECT_EQ(box, (PixelRect{55, 0, 90, 160}));
    Image picture = renderer.ReadScreen();
    ASSERT_EQ(picture.width, 200);
    EXPECT_EQ(picture.Pixel(100, 80), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(picture.Pixel(20, 80), glm::u8vec4(0, 0, 0, 255)) << "the bar beside the screen";
    // The camera has nothing to draw, and its background must not count as a draw call.
    EXPECT_EQ(renderer.LastFrame().drawCalls, 0);
}

TEST_F(WindowDeviceTest, NoCurrentContextIsAClearError) {
    // Creating the context in SetUp made it current, so it is released here first.
    SDL_GL_MakeCurrent(window, nullptr);
    EXPECT_THROW(GraphicsDevice::CreateForWindow(window), std::runtime_error);
}

} // namespace
