#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/MeshData.h"
#include "Engine/Rendering/QuadBatch.h"
#include "Engine/Scene/World.h"

#include <memory>
#include <optional>
#include <string>

class Camera;
class Drawable;
class GpuResources;
class ParticleMeshes;
class ParticleSystem;
class Light;
class RenderSystem;
class TargetTexture;

/// Draws the interface into the renderer's pictures. The renderer asks the world's first system that is one.
class InterfacePainter {
public:
    virtual ~InterfacePainter() = default;
    /// After a camera has drawn its scene and before its after-draw hooks, into the camera's target and viewport.
    virtual void PaintOverCamera(RenderSystem& renderer, Camera& camera) {}
    /// After every camera and before the overlay's quads, into the game screen's part of the picture.
    virtual void PaintOverScreen(RenderSystem& renderer) {}
    /// Whether what it paints over the screen this frame hides every pixel of area (game screen pixels: x, y,
    /// width, height) behind something wholly opaque.
    virtual bool CoversScreen(Vector4 area) const { return false; }
};

/// How a mesh or particle system inside the interface is drawn over what is there.
struct OnTopDrawing {
    /// Nothing is drawn outside it: x, y, width, height in the camera's screen pixels (game-screen pixels, or the
    /// target texture's).
    std::optional<Vector4> clip;
    /// 0..1, multiplied into the alpha of what it draws; below 1 an opaque material is blended, and only the
    /// nearest surface of the mesh shows.
    float alpha = 1.0f;
    /// False: the depth buffer is cleared first, so the drawing hides only parts of itself and covers what was
    /// drawn before (over the screen). True, while painting over a camera: it is hidden where that camera's scene
    /// lies nearer, and afterwards the depth holds the scene's alone again, so that what the interface draws later
    /// still covers it.
    bool sceneDepth = false;
};

/// What one frame drew, counted over every camera and the overlay but not the shadow pass.
struct DrawStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int culled = 0; ///< drawables left out because they lay outside a camera's view or covered less than a pixel
    int occluded = 0; ///< drawables left out because an occluding face of another's mesh hid them wholly
};

/// Draws every enabled camera in the drawing phase: target-texture cameras first, then the screen's, each in rising
/// order, then the screen's overlay of interface quads. A screen camera whose whole view the interface or the overlay
/// hides behind opaque quads is not drawn, nor are its hooks raised. A camera draws opaque things, then transparent
/// things and particle systems back to front, ties of depth going to the higher sorting order. A perspective camera
/// leaves out what lies wholly behind an occluding face of an opaque mesh that it draws. Without a graphics device it
/// draws nothing and makes no GL call, so the game runs the same with no window.
class RenderSystem : public WorldSystem {
public:
    /// Side of the key light's square shadow map, in texels.
    static constexpr int ShadowMapSize = 2048;

    RenderSystem();
    ~RenderSystem() override;

    /// Takes the device to draw with; nullptr gives it up, freeing everything on the GPU first.
    void SetDevice(std::unique_ptr<GraphicsDevice> device);
    GraphicsDevice* Device() const { return _device.get(); }

    void RunPhase(FramePhase phase) override;
    /// What the drawing phase does: every camera, then the overlay.
    void DrawFrame();
    /// False: the drawing phase draws nothing, and whoever wants a picture calls DrawFrame after the frame (a tool
    /// that pictures only some frames). True by default.
    void SetDrawsEachFrame(bool draws) { _drawsEachFrame = draws; }
    /// Draws one camera now into its target or the screen's picture, raising its hooks.
    void DrawCamera(Camera& camera);

    /// Interface quads in game screen pixels, drawn over every camera at the end of the frame and then emptied.
    QuadBatch& Overlay() { return _overlay; }
    /// Draws quads now into whatever is being drawn (for a camera's hooks), with a matrix from their space to clip
    /// space. They are drawn in order, blended by alpha, and write no depth; with sceneDepth they are hidden where
    /// the scene that the camera being painted over drew lies nearer, otherwise depth is ignored.
    void DrawQuads(const QuadBatch& batch, const Matrix4& toClip, bool sceneDepth = false);

    /// Draws one drawable now into whatever is being drawn, as the camera sees it (the camera may be a template
    /// that never draws by itself), lit by the key light without shadows: for meshes inside the interface.
    void DrawDrawable(Drawable& drawable, const Camera& camera, const OnTopDrawing& how = {});
    /// Draws one particle system now in the same way, its billboards facing the camera, whether or not cameras
    /// draw it by themselves: for particles inside the interface.
    void DrawParticles(const ParticleSystem& system, const Camera& camera, const OnTopDrawing& how = {});

    /// The last frame's counts, and the most seen in one frame since the start.
    const DrawStats& LastFrame() const { return _last; }
    int PeakDrawCalls() const { return _peakDrawCalls; }
    int64_t PeakTriangles() const { return _peakTriangles; }
    /// Wall time that the last drawing phase took, in milliseconds.
    double LastDrawMilliseconds() const { return _lastDrawMilliseconds; }

    /// A target texture's picture; empty without a device.
    Image ReadPixels(const TargetTexture& target);
    /// The whole picture as last drawn (window or offscreen, letterbox included); empty without a device.
    Image ReadScreen();
    /// Writes the picture as a PNG; false without a device or when the file cannot be written.
    bool SaveScreenshot(const std::string& path);

private:
    struct Item;
    struct Pass;

    void BeginFrameStats();
    void EndFrameStats();
    void CountDraw(int indexCount, int instances);
    /// Whether the interface or the overlay covers all that a camera without a target shows.
    bool IsHiddenByInterface(const Camera& camera, const InterfacePainter* painter) const;
    /// The first enabled light, whose direction and colour go into the pass; nullptr for none.
    const Light* KeyLight(Pass& pass) const;
    void DrawRun(Pass& pass, const std::vector<Item>& items, size_t begin, size_t end);
    void DrawQuadsNow(const QuadBatch& batch, const Matrix4& toClip, bool sceneDepth);
    /// Draws the items in their order for the interface's meshes, as how says.
    void DrawOnTop(const Camera& camera, const std::vector<Item>& items, const OnTopDrawing& how,
                   std::optional<MeshBounds> bounds = std::nullopt);
    /// Keeps a copy of the depth of the camera being painted over, once per camera.
    bool SaveSceneDepth();
    /// Writes the kept copy back inside the current scissor, and within the camera's view of bounds (world space)
    /// when they are given.
    void RestoreSceneDepth(const Camera& camera, std::optional<MeshBounds> bounds);

    std::unique_ptr<GraphicsDevice> _device;
    std::unique_ptr<GpuResources> _gpu;
    std::unique_ptr<ParticleMeshes> _particles;
    QuadBatch _overlay;
    DrawStats _current;
    DrawStats _last;
    int _peakDrawCalls = 0;
    int64_t _peakTriangles = 0;
    bool _inFrame = false;
    /// The camera picture being painted over by the interface: where its depth is, and whether it was copied.
    struct PaintedPicture {
        bool active = false;
        bool saved = false;
        unsigned framebuffer = 0;
        int x = 0, y = 0, width = 0, height = 0;
        glm::ivec2 size{0, 0};
    } _painted;
    uint64_t _framesDrawn = 0;
    bool _drawsEachFrame = true;
    double _lastDrawMilliseconds = 0.0;
    bool _depthCopyRefused = false; ///< the driver would not copy the picture's depth once, so it is not tried again
};
