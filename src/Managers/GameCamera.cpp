/*
 * Drives the game's main camera between anchor cameras, along directions and through background
 * fades. Jumps set the pose at once, while moves run as tweens tagged with this object, so that a
 * new jump or move can stop the one before it. The last anchor is remembered, and TryFixBind can
 * return to it. The background fade is kept apart in its own handle, so camera moves do not
 * interrupt it. On creation the field of view and orthographic size are also fitted to the
 * screen's aspect.
 */
#include "Managers/GameCamera.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

REGISTER_COMPONENT(ZorvTools::Singleton<GameCamera>, Component);
REGISTER_COMPONENT(GameCamera, ZorvTools::Singleton<GameCamera>);

namespace {

/// How far ahead of the camera the full-screen drag trigger stands.
constexpr float FullscreenDragDistance = 10;

} // namespace

void GameCamera::Describe(Fields<GameCamera>& fields) {
    fields.Add("_camera", &GameCamera::_camera);
    fields.Add("_horizontalFov", &GameCamera::_horizontalFov);
    fields.Add("_orthographicSize", &GameCamera::_orthographicSize);
}

void GameCamera::OnCreate() {
    // Content has no editor to bind the camera, so a missing one is the camera of this object.
    if (!_camera) {
        Camera* own = GetComponent<Camera>();
        _camera = own ? own : &Owner().AddComponent<Camera>();
    }
    // Read before any fade can start, so that ResetBackgroundColor returns to the colour the
    // camera began with.
    _defaultBackgroundColor = _camera->Background();
    ApplyFov();
    ApplySize();
}

void GameCamera::OnDestroy() {
    // The fade does not carry this object's tag, so it needs its own kill besides the one for the
    // moves.
    _backgroundColorTween.Kill();
    _backgroundColorTween = {};
    Tweens::Kill(this);
    Singleton::OnDestroy();
}

void GameCamera::KillMoves() {
    Tweens::Kill(this);
}

void GameCamera::JumpTo(Camera& target) {
    KillMoves();
    Transform& eye = _camera->GetTransform();
    eye.SetPositionAndRotation(target.GetTransform().Position(), target.GetTransform().Rotation());
    // The whole matrix is copied, so the view matches the anchor's whether that is perspective or
    // orthographic.
    _camera->SetProjectionMatrix(target.ProjectionMatrix());
    _lastBindCamera = &target;
}

void GameCamera::TranslateTo(Camera& target, float duration, float delay, Callback<> callback) {
    TranslateTo(target, duration, DefaultTransitionEase, delay, std::move(callback));
}

// Position, rotation and projection run as three tweens with the same delay, duration and ease.
// The anchor's pose and projection are read now, so an anchor that moves later is not followed.
void GameCamera::TranslateTo(Camera& target, float duration, Ease ease, float delay, Callback<> callback) {
    KillMoves();
    Transform& eye = _camera->GetTransform();
    const Transform& anchor = target.GetTransform();
    TweenPosition(eye, anchor.Position(), duration).SetDelay(delay).SetEase(ease).SetId(this);
    TweenRotation(eye, anchor.EulerAngles(), duration).SetDelay(delay).SetEase(ease).SetId(this);

    const Matrix4 start = _camera->ProjectionMatrix();
    const Matrix4 end = target.ProjectionMatrix();
    Ref<Camera> camera = _camera;
    Tween projection = Tweens::To(
        this, [] { return 0.0f; },
        [camera, start, end](float factor) {
            // An ease may overshoot its end; the clamp keeps the projection between the two
            // matrices. An entry going from 2 to 4 is 2.5 at a factor of 0.25.
            float t = Clamp01(factor);
            Matrix4 blended;
            for (int column = 0; column < 4; ++column)
                for (int row = 0; row < 4; ++row)
                    blended[column][row] = start[column][row] + t * (end[column][row] - start[column][row]);
            if (Camera* live = camera.Get())
                live->SetProjectionMatrix(blended);
        },
        1.0f, duration);
    projection.SetDelay(delay).SetEase(ease).SetId(this);
    // The callback hangs on the projection tween alone, so that one move does not report its end
    // three times.
    if (callback)
        projection.OnComplete([callback = std::move(callback)] { callback(); });
    // Set when the move starts, not when it ends, so TryFixBind during the move jumps straight to
    // the destination.
    _lastBindCamera = &target;
}

void GameCamera::JumpAlong(Vector3 direction, float distance) {
    Transform& eye = _camera->GetTransform();
    // The direction is given in the camera's own axes and turned into world axes here. The
    // remembered anchor stays the same, so a later TryFixBind undoes the shift.
    Vector3 worldDirection = eye.TransformDirection(direction);
    KillMoves();
    eye.SetPosition(eye.Position() + worldDirection * distance);
}

void GameCamera::MoveAlong(Vector3 direction, float distance, float duration, Ease ease, float delay,
                           Callback<> callback) {
    Transform& eye = _camera->GetTransform();
    Vector3 worldDirection = eye.TransformDirection(direction);
    KillMoves();
    // The end point is measured from where the camera stands now, which may be partway through the
    // move just stopped.
    Tween move = TweenPosition(eye, eye.Position() + worldDirection * distance, duration);
    move.SetDelay(delay).SetEase(ease).SetId(this);
    if (callback)
        move.OnComplete([callback = std::move(callback)] { callback(); });
}

void GameCamera::TryFixBind() {
    // Takes the anchor's present pose and projection, so calling this after an anchor has been
    // moved brings the camera along. It also ends a move in progress.
    if (Camera* last = _lastBindCamera.Get())
        JumpTo(*last);
}

void GameCamera::SetBackgroundColor(Color color, float duration, Ease ease) {
    // The old fade is stopped even for an immediate change; otherwise it would go on writing over
    // the new colour.
    _backgroundColorTween.Kill();
    _backgroundColorTween = {};
    Camera& camera = *_camera;
    if (duration <= 0) {
        camera.SetBackground(color);
        return;
    }
    Ref<Camera> target = _camera;
    _backgroundColorTween = Tweens::To(
                                &camera, [target] { return target->Background(); },
                                [target](Color value) { target->SetBackground(value); }, color, duration)
                                .SetEase(ease);
}

void GameCamera::ResetBackgroundColor(float duration, Ease ease) {
    SetBackgroundColor(_defaultBackgroundColor, duration, ease);
}

float GameCamera::ScreenAspect() const {
    return _camera->Aspect();
}

void GameCamera::ApplyFov() {
    // On screens wider than the reference the field of view is left alone and FovChanged is not
    // raised. On others the vertical angle is set so that the horizontal one stays at
    // _horizontalFov.
    if (ScreenAspect() > ReferenceScreenSize)
        return;
    float fov = CalculateVerticalFov(_horizontalFov, _camera->Aspect());
    _camera->SetFieldOfView(fov);
    FovChanged.Raise(fov);
}

void GameCamera::ApplySize() {
    float size = CalculateOrthographicSize(_orthographicSize);
    _camera->SetOrthographicSize(size);
    OrthographicSizeChanged.Raise(size);
}

void GameCamera::RecalculateHorizontalFov() {
    // The inverse of the step in ApplyFov: after this, ApplyFov at the same aspect gives back the
    // present vertical angle.
    _horizontalFov = CalculateHorizontalFov(_camera->FieldOfView(), _camera->Aspect());
}

void GameCamera::SetUpColliderAsFullscreenDrag(Collider& trigger) {
    const Transform& eye = _camera->GetTransform();
    // The trigger is placed once and does not follow the camera, so it has to be set up again
    // after a move.
    trigger.GetTransform().SetPositionAndRotation(eye.Position() + eye.Forward() * FullscreenDragDistance,
                                                  eye.Rotation());
}

float GameCamera::CalculateOrthographicSize(float baseSize) const {
    // Only a screen wider than the reference shrinks the size: at twice the reference aspect a
    // base of 5 becomes 2.5, and at half of it the minimum keeps 5.
    return std::min(baseSize, baseSize * ReferenceScreenSize / ScreenAspect());
}

float GameCamera::CalculateVerticalFov(float horizontalFov, float aspect) {
    // The aspect scales the tangent of the half angle, not the angle itself: 90 degrees across at
    // an aspect of 0.5 gives a tangent of 2 and about 126.9 degrees vertically.
    return glm::degrees(2 * std::atan(std::tan(glm::radians(horizontalFov) / 2) / aspect));
}

float GameCamera::CalculateHorizontalFov(float verticalFov, float aspect) {
    return glm::degrees(2 * std::atan(std::tan(glm::radians(verticalFov) / 2) * aspect));
}

Matrix4 GameCamera::CalculateOrthographicMatrix(const Camera& camera) {
    // The orthographic size is half the visible height: a size of 5 at an aspect of 0.5 shows an
    // area 5 wide and 10 high.
    float halfHeight = camera.OrthographicSize();
    float halfWidth = halfHeight * camera.Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, camera.NearPlane(), camera.FarPlane());
}
