#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiRect.h"

#include <vector>

/// Where a canvas lies: over the whole game screen, on a plane in front of a camera, or in the world.
enum class CanvasMode { Overlay, Camera, World };

/// The root of a tree of interface elements, which it draws in tree order: a later sibling over an earlier one,
/// a child over its parent, meshes among the quads. A root canvas sizes and places itself: an overlay covers the
/// game screen in its pixels (1080 x 1920), a camera canvas covers its camera's picture at the plane distance,
/// and a world canvas keeps the rectangle it is given. A nested canvas draws with its parent in tree order, unless
/// it has an order of its own, when it is sorted by that order among the canvases drawn onto the same picture.
/// Camera and world canvases are drawn after their camera's scene and within its depth: nearer 3D things hide
/// them, and they cover farther ones. Among themselves they draw by order, then the farther first.
class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);
    /// The camera of a camera canvas (without one it acts as an overlay), or the camera whose touches a world
    /// canvas takes.
    Ref<Camera> GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera);
    /// World units along the camera's view; negative puts the plane behind the camera, which an orthographic
    /// camera with a negative near plane still sees.
    float Distance() const { return _distance; }
    void SetDistance(float distance);
    /// Canvases onto the same picture draw in rising order; equal orders keep the order of their making.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    /// For a nested canvas: sorted by its own order instead of drawing in its parent's tree order.
    bool HasOwnOrder() const { return _ownOrder; }
    void SetOwnOrder(bool own) { _ownOrder = own; }

    /// True when no canvas above this one is enabled and active.
    bool IsRoot() const;
    /// The outermost enabled canvas at or above this one.
    Canvas& Root();
    /// The order this canvas is sorted by: its own, or its nearest sorting ancestor's.
    int EffectiveOrder() const;
    /// How this canvas is seen: the screen's template view for an overlay, the camera for a camera canvas, the
    /// touch camera of a world canvas (nullptr when it has none).
    Camera* ViewCamera() const;
    /// Sizes and places a root canvas now from the screen or its camera; nothing for nested or world canvases.
    void Place();
    /// The object's rectangle transform.
    UiRect& Frame() const;

    /// Enabled canvases on active objects, in the order of their making.
    static std::vector<Canvas*> AllEnabled();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    float _distance = 100.0f;
    int _order = 0;
    bool _ownOrder = false;
};
