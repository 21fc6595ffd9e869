/*
 * Keeps the enabled canvases in one shared list and fits each root canvas to the screen or camera
 * it is seen through. Enabling a canvas or changing its mode, camera or distance ends in Place,
 * which leaves world and nested canvases as they are. Nesting is found by walking up the parents
 * at each call, so it follows reparenting and enabling with nothing to update.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Core/RunState.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/InterfaceSystem.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Canvas, Component);
REGISTER_ENUM(CanvasMode, {"Overlay", 0}, {"Camera", 1}, {"World", 2});

namespace {

RunStatic<std::vector<Ref<Canvas>>> enabled;

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("_mode", &Canvas::_mode);
    fields.Add("_camera", &Canvas::_camera);
    fields.Add("_distance", &Canvas::_distance);
    fields.Add("_order", &Canvas::_order);
    fields.Add("_ownOrder", &Canvas::_ownOrder);
}

void Canvas::OnCreate() {
    UiRect::Ensure(Owner());
}

void Canvas::OnEnable() {
    enabled->push_back(this);
    InterfaceSystem::Current();
    Place();
}

void Canvas::OnDisable() {
    // References whose canvas is gone are dropped in the same pass.
    std::erase_if(*enabled, [this](const Ref<Canvas>& canvas) { return canvas.Get() == this || !canvas; });
}

std::vector<Canvas*> Canvas::AllEnabled() {
    return ActiveAndEnabledOf(*enabled);
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    Place();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    Place();
}

void Canvas::SetDistance(float distance) {
    _distance = distance;
    Place();
}

UiRect& Canvas::Frame() const {
    return UiRect::Ensure(Owner());
}

bool Canvas::IsRoot() const {
    for (SceneObject* above = Owner().Parent(); above; above = above->Parent())
        for (Canvas* canvas : above->GetComponents<Canvas>())
            if (canvas->IsActiveAndEnabled())
                return false;
    return true;
}

Canvas& Canvas::Root() {
    // Each enabled canvas met on the way up replaces the last, so the outermost one is left at the
    // end.
    Canvas* root = this;
    for (SceneObject* above = Owner().Parent(); above; above = above->Parent())
        for (Canvas* canvas : above->GetComponents<Canvas>())
            if (canvas->IsActiveAndEnabled())
                root = canvas;
    return *root;
}

int Canvas::EffectiveOrder() const {
    if (_ownOrder || IsRoot())
        return _order;
    // Nested canvases without their own order are passed over. Under a root of order 5, a canvas
    // inside a nested one with its own order 2 gets 2; if that one has no order of its own, both
    // get 5.
    for (SceneObject* above = Owner().Parent(); above; above = above->Parent())
        for (Canvas* canvas : above->GetComponents<Canvas>())
            if (canvas->IsActiveAndEnabled() && (canvas->_ownOrder || canvas->IsRoot()))
                return canvas->_order;
    return _order;
}

Camera* Canvas::ViewCamera() const {
    Camera* camera = _camera.Get();
    if (_mode == CanvasMode::World)
        return camera;
    if (_mode == CanvasMode::Camera && camera)
        return camera;
    // A camera canvas whose camera is unset or gone ends here too, matching Place, which then lays
    // it out as an overlay.
    return &InterfaceSystem::Current().ScreenView();
}

void Canvas::Place() {
    if (!Owner().ActiveInHierarchy() || _mode == CanvasMode::World || !IsRoot())
        return;
    UiRect& frame = Frame();
    Camera* camera = _camera.Get();
    // Placing only what changed keeps the tree's world poses from being worked out anew every frame.
    auto place = [&](Vector3 position, Quaternion rotation, Vector3 scale, Vector2 size) {
        if (frame.Position() != position || frame.Rotation() != rotation)
            frame.SetPositionAndRotation(position, rotation);
        if (frame.LocalScale() != scale)
            frame.SetLocalScale(scale);
        frame.SetPivot(Vector2(0.5f));
        if (frame.Size() != size)
            frame.SetSize(size);
    };
    if (_mode == CanvasMode::Overlay || !camera) {
        // The local scale undoes the parent's, so a parent scaled by 2 gives 0.5 and one unit
        // stays one screen pixel. The floor of 1e-6 avoids dividing by zero under a parent scaled
        // to nothing.
        Vector3 parentScale = frame.Parent() ? frame.Parent()->LossyScale() : Vector3(1.0f);
        place(Vector3(GameScreen::Size() * 0.5f, 0.0f), Quaternion(1, 0, 0, 0),
              Vector3(1.0f) / glm::max(glm::abs(parentScale), Vector3(1e-6f)), GameScreen::Size());
        return;
    }
    Vector2 pixels = glm::max(camera->PixelSize(), Vector2(1.0f));
    float height = 0.0f;
    switch (camera->GetProjection()) {
    case Projection::Perspective:
        // The height of the view at the plane: at distance 100 with a field of view of 60 degrees,
        // 2 * 100 * tan(30) is about 115.5 units.
        height = 2.0f * std::abs(_distance) * std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
        break;
    case Projection::Orthographic:
        height = 2.0f * camera->OrthographicSize();
        break;
    case Projection::Matrix: {
        // With a matrix of its own there is no angle or size to go by, so the height is measured
        // between the picture's bottom and top at that distance.
        Vector3 low = camera->ScreenToWorld(Vector3(0.0f, 0.0f, _distance));
        Vector3 high = camera->ScreenToWorld(Vector3(0.0f, pixels.y, _distance));
        height = glm::length(high - low);
        break;
    }
    }
    Transform& eye = camera->GetTransform();
    Vector3 parentScale = frame.Parent() ? frame.Parent()->LossyScale() : Vector3(1.0f);
    // World units per pixel, which lets the rectangle be sized in pixels and still fill the
    // picture.
    float scale = height / pixels.y;
    place(eye.Position() + eye.Forward() * _distance, eye.Rotation(),
          Vector3(scale) / glm::max(glm::abs(parentScale), Vector3(1e-6f)), pixels);
}
