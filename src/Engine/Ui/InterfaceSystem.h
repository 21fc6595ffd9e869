#pragma once

#include "Engine/Input/Raycaster.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rendering/QuadBatch.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/UiHit.h"

#include <optional>
#include <vector>

class Camera;
class Canvas;
class Drawable;
class ParticleSystem;
class UiGraphic;

/// Runs the interface: in the layout phase it rebuilds dirty layouts, places root canvases and collects what each
/// canvas draws; while drawing it paints overlay canvases over the screen and camera and world canvases into
/// their cameras' pictures, where the scene's depth hides them behind nearer things. Meshes and particles under a
/// canvas are drawn by it, lit, faded by the groups above them, in tree order with the quads, and never by cameras;
/// those on a layer that an enabled camera draws into a texture are left to that camera, which pictures them. It
/// is the pointer system's one raycaster over every canvas: its hits rank in front of the 3D world's. Everything here
/// uses unscaled time, so the interface works at time scale 0.
class InterfaceSystem : public WorldSystem, public InterfacePainter, public IRaycaster {
public:
    InterfaceSystem();
    ~InterfaceSystem() override;

    /// The world's interface system, added to the world on first use.
    static InterfaceSystem& Current();

    void RunPhase(FramePhase phase) override;
    void OnQuit() override;
    void PaintOverCamera(RenderSystem& renderer, Camera& camera) override;
    void PaintOverScreen(RenderSystem& renderer) override;
    /// True when some quad of a canvas drawn over the screen, as last collected, covers area opaquely.
    bool CoversScreen(Vector4 area) const override;

    /// Rebuilds layouts and collects every canvas's drawing now, as the layout phase does.
    void Refresh();
    /// An orthographic template camera that sees the game screen's pixels from in front: the view of overlay
    /// canvases, for lit meshes and for touches.
    Camera& ScreenView();
    /// Every graphic under the screen point that takes touches there, the topmost first, as last collected.
    std::vector<UiHit> RaycastAll(Vector2 screenPoint);
    /// The topmost graphic under the point, for the pointer system; its camera is empty on an overlay canvas.
    std::optional<PointerHit> Raycast(Vector2 screenPoint) override;

private:
    struct Step;
    struct Layer;
    struct Touchable;
    struct WalkState;

    void Collect();
    void Walk(SceneObject& object, WalkState state);
    /// sceneDepth: the layers lie in the scene that view has just drawn, hidden where it is nearer.
    void Paint(RenderSystem& renderer, const std::vector<const Layer*>& layers, const Camera& view, bool sceneDepth);

    std::vector<Layer> _layers;
    std::vector<Touchable> _touchables;
    std::vector<Ref<Drawable>> _inCanvases;
    std::vector<Ref<ParticleSystem>> _particlesInCanvases;
    uint32_t _textureLayers = 0; ///< the layers that enabled cameras draw into textures, as a mask
    Ref<Camera> _screenView;
    bool _drawing = false;
};
