/*
 * Keeps a camera's settings and converts points between world, viewport and screen space. World
 * points pass through the view matrix, then the projection, then the viewport rectangle, and the
 * inverse conversions run the same path backwards. Matrices are rebuilt from the current pose and
 * settings on each call, so no cached state can go stale. Enabled cameras also sit in a list
 * shared for the run, which AllEnabled filters.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Core/RunState.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Camera, Component);
REGISTER_ENUM(Projection, {"Perspective", 0}, {"Orthographic", 1}, {"Matrix", 2});
REGISTER_ENUM(CameraClear, {"Color", 0}, {"DepthOnly", 1}, {"Nothing", 2});

namespace {

RunStatic<std::vector<Ref<Camera>>> enabled;

} // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("_projection", &Camera::_projection);
    fields.Add("_fieldOfView", &Camera::_fieldOfView);
    fields.Add("_orthographicSize", &Camera::_orthographicSize);
    fields.Add("_near", &Camera::_near);
    fields.Add("_far", &Camera::_far);
    fields.Add("_matrix", &Camera::_matrix);
    fields.Add("_order", &Camera::_order);
    fields.Add("_layerMask", &Camera::_layerMask);
    fields.Add("_clear", &Camera::_clear);
    fields.Add("_background", &Camera::_background);
    fields.Add("_viewport", &Camera::_viewport);
    fields.Add("_drawsShadows", &Camera::_drawsShadows);
    fields.Add("_target", &Camera::_target);
    fields.Add("_drawsEveryFrame", &Camera::_drawsEveryFrame);
}

void Camera::SetProjectionMatrix(const Matrix4& matrix) {
    // Setting the matrix also switches the mode, because the other two modes ignore it.
    _matrix = matrix;
    _projection = Projection::Matrix;
}

void Camera::Render() {
    if (!World::Exists())
        return;
    if (RenderSystem* system = World::Current().GetSystem<RenderSystem>())
        system->DrawCamera(*this);
}

Vector2 Camera::PixelSize() const {
    // A target is drawn at its full size, so the viewport rectangle counts only on the game
    // screen: on 1080 x 1920, a width of 0.5 and height of 1 give 540 x 1920.
    if (const TargetTexture* target = _target.Get())
        return {float(target->Width()), float(target->Height())};
    return GameScreen::Size() * Vector2(_viewport.z, _viewport.w);
}

float Camera::Aspect() const {
    Vector2 size = PixelSize();
    // A picture without height gets a square aspect rather than a division by zero.
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    Matrix4 pose = glm::translate(Matrix4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(pose);
}

Matrix4 Camera::ProjectionMatrix() const {
    switch (_projection) {
    case Projection::Perspective:
        return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _near, _far);
    case Projection::Orthographic: {
        float halfHeight = _orthographicSize;
        // A size of 5 at aspect 0.5625 sees 2.8125 units to either side.
        float halfWidth = halfHeight * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, _near, _far);
    }
    case Projection::Matrix:
        break;
    }
    return _matrix;
}

Vector3 Camera::Position() const {
    return GetTransform().Position();
}

Vector3 Camera::Forward() const {
    return GetTransform().Forward();
}

Vector2 Camera::ScreenToViewport(Vector2 screen) const {
    Vector2 size = PixelSize();
    Vector2 origin = _target ? Vector2(0.0f) : GameScreen::Size() * Vector2(_viewport.x, _viewport.y);
    // With a viewport starting at x 0.5 and 0.5 wide on a 1080 pixel screen, pixel 810 gives (810
    // - 540) / 540 = 0.5. The lower bound avoids dividing by an empty size.
    return (screen - origin) / glm::max(size, Vector2(1e-6f));
}

Vector2 Camera::ViewportToScreen(Vector2 viewport) const {
    Vector2 origin = _target ? Vector2(0.0f) : GameScreen::Size() * Vector2(_viewport.x, _viewport.y);
    return origin + viewport * PixelSize();
}

Ray Camera::ViewportRay(Vector2 viewportPoint) const {
    Matrix4 inverse = glm::inverse(ViewProjection());
    // Clip space runs from -1 to 1, so the viewport's middle, 0.5, becomes 0. Depths -1 and 1 then
    // pick the near and far planes.
    Vector2 ndc = viewportPoint * 2.0f - 1.0f;
    Vector4 nearPoint = inverse * Vector4(ndc, -1.0f, 1.0f);
    Vector4 farPoint = inverse * Vector4(ndc, 1.0f, 1.0f);
    // Undoing a perspective projection leaves w different from 1, so it must be divided out.
    Vector3 from = Vector3(nearPoint) / nearPoint.w;
    Vector3 to = Vector3(farPoint) / farPoint.w;
    Vector3 direction = to - from;
    // Near and far points that coincide give no direction, so the camera's own is used.
    return Ray(from, glm::length(direction) > 1e-5f ? direction : Forward());
}

Ray Camera::ScreenRay(Vector2 screenPoint) const {
    return ViewportRay(ScreenToViewport(screenPoint));
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
    Vector4 clip = ProjectionMatrix() * view;
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    Vector2 ndc = Vector2(clip) / w;
    // Depth comes from camera space, not clip space, which is what ViewportToWorld expects back.
    // It is negative behind the camera, where x and y still get values, so callers must check it.
    return {ndc * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorld(Vector3 viewport) const {
    // The ray's points map linearly to depth along +z in camera space, for every kind of projection.
    Matrix4 inverseProjection = glm::inverse(ProjectionMatrix());
    Vector2 ndc = Vector2(viewport) * 2.0f - 1.0f;
    Vector4 nearPoint = inverseProjection * Vector4(ndc, -1.0f, 1.0f);
    Vector4 farPoint = inverseProjection * Vector4(ndc, 1.0f, 1.0f);
    Vector3 from = Vector3(nearPoint) / nearPoint.w;
    Vector3 to = Vector3(farPoint) / farPoint.w;
    float span = to.z - from.z;
    // With planes at 1 and 101, depth 26 gives t = 25 / 100 = 0.25. Depths outside the planes
    // extrapolate along the same line.
    float t = std::abs(span) > 1e-12f ? (viewport.z - from.z) / span : 0.0f;
    Vector3 inCamera = from + (to - from) * t;
    return Vector3(glm::inverse(ViewMatrix()) * Vector4(inCamera, 1.0f));
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    Vector3 viewport = WorldToViewport(world);
    return {ViewportToScreen(Vector2(viewport)), viewport.z};
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    return ViewportToWorld({ScreenToViewport(Vector2(screen)), screen.z});
}

std::optional<float> Camera::PixelsPerUnitAt(Vector3 world) const {
    Matrix4 projection = ProjectionMatrix();
    Vector4 clip = projection * (ViewMatrix() * Vector4(world, 1.0f));
    // Rejects points behind the camera or before the near plane, and keeps the division below away
    // from zero.
    if (clip.w <= 1e-6f || clip.z < -clip.w)
        return std::nullopt;
    // An orthographic size of 5 on 1920 pixels gives 0.2 / 1 * 1920 * 0.5 = 192. In perspective w
    // is the depth, so twice the distance halves the result.
    return std::abs(projection[1][1]) / clip.w * PixelSize().y * 0.5f;
}

std::vector<Camera*> Camera::AllEnabled() {
    return ActiveAndEnabledOf(*enabled);
}

void Camera::OnEnable() {
    enabled->push_back(this);
}

void Camera::OnDisable() {
    // Also sweeps out entries whose camera is gone.
    std::erase_if(*enabled, [this](const Ref<Camera>& camera) { return camera.Get() == this || !camera; });
}
