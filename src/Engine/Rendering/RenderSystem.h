#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/QuadBatch.h"
#include "Engine/Scene/World.h"

#include <memory>
#include <string>

class Camera;
class GpuResources;
class ParticleMeshes;
class TargetTexture;

/// What one frame drew, counted over every camera and the overlay but not the shadow pass.
struct DrawStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int culled = 0; ///< drawables left out because they lay outside a camera's view
};

/// Draws every enabled camera in the drawing phase: target-texture cameras first, then the screen's, each in rising
/// order, then the screen's overlay of interface quads. A camera draws opaque things, then transparent things and
/// particle systems back to front, ties of depth going to the higher sorting order. Without a graphics device it draws
/// nothing and makes no GL call, so the game runs the same with no window.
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
    /// Draws one camera now into its target or the screen's picture, raising its hooks.
    void DrawCamera(Camera& camera);

    /// Interface quads in game screen pixels, drawn over every camera at the end of the frame and then emptied.
    QuadBatch& Overlay() { return _overlay; }
    /// Draws quads now into whatever is being drawn (for a camera's hooks), with a matrix from their space to clip
    /// space. They are drawn in order, without depth, blended by alpha.
    void DrawQuads(const QuadBatch& batch, const Matrix4& toClip);

    /// The last frame's counts, and the most seen in one frame since the start.
    const DrawStats& LastFrame() const { return _last; }
    int PeakDrawCalls() const { return _peakDrawCalls; }
    int64_t PeakTriangles() const { return _peakTriangles; }

    /// A target texture's picture; empty without a device.
    Image ReadPixels(const TargetTexture& target);
    /// The whole picture as last drawn (window or offscreen, letterbox included); empty without a device.
    Image ReadScreen();
    /// Writes the picture as a PNG; false without a device or when the file cannot be written.
    bool SaveScreenshot(const std::string& path);

private:
    struct Pass;

    void BeginFrameStats();
    void EndFrameStats();
    void CountDraw(int indexCount, int instances);
    void DrawQuadsNow(const QuadBatch& batch, const Matrix4& toClip);

    std::unique_ptr<GraphicsDevice> _device;
    std::unique_ptr<GpuResources> _gpu;
    std::unique_ptr<ParticleMeshes> _particles;
    QuadBatch _overlay;
    DrawStats _current;
    DrawStats _last;
    int _peakDrawCalls = 0;
    int64_t _peakTriangles = 0;
    bool _inFrame = false;
    uint64_t _framesDrawn = 0;
};
