#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Framework/Singletons/Singleton.h"
#include "Items/Services/IPlayCamera.h"

/// The one camera that draws every level. Tables, the counter and the cash box hold anchor cameras that never draw;
/// this camera jumps or glides to their pose and projection. It also fits its view to the shape of its picture,
/// tweens its background colour, and places the full-screen drag trigger of a held good in front of itself.
class GameCamera : public ZorvTools::Singleton<GameCamera>, public IPlayCamera {
public:
    /// Width over height of the screen the designers compose for (9:16).
    static constexpr float ReferenceScreenSize = 0.5625f;
    static constexpr Ease DefaultTransitionEase = Ease::InOutQuart;

    static void Describe(Fields<GameCamera>& fields);

    /// The game camera of the loaded scenes, or nullptr.
    using Singleton::Instance;

    /// Raised with the new vertical field of view, in degrees, after it was fitted.
    Event<float> FovChanged;
    /// Raised with the new orthographic size after it was fitted.
    Event<float> OrthographicSizeChanged;

    Camera* GetCamera() const override { return _camera.Get(); }
    /// The anchor camera of the last jump or glide; nullptr before the first.
    Camera* LastBindCamera() const { return _lastBindCamera.Get(); }

    /// Takes the target's world pose and projection at once, stopping any move.
    void JumpTo(Camera& target);
    /// Glides to the target's world pose and projection over duration seconds after delay; callback runs when the
    /// projection has arrived. A move already running is stopped first.
    void TranslateTo(Camera& target, float duration, float delay = 0, Callback<> callback = {});
    void TranslateTo(Camera& target, float duration, Ease ease, float delay = 0, Callback<> callback = {});
    /// Moves by distance along direction, given in the camera's own axes, at once.
    void JumpAlong(Vector3 direction, float distance);
    /// The same over duration seconds; callback runs when it arrives.
    void MoveAlong(Vector3 direction, float distance, float duration, Ease ease = DefaultTransitionEase,
                   float delay = 0, Callback<> callback = {});
    /// Takes the last anchor's pose again, as after that anchor moved.
    void TryFixBind();

    /// A duration of 0 or less sets it at once. Camera moves do not stop this tween.
    void SetBackgroundColor(Color color, float duration, Ease ease = DefaultTransitionEase);
    /// Back to the background the camera had when this component was created.
    void ResetBackgroundColor(float duration, Ease ease = DefaultTransitionEase);

    /// On pictures as narrow as the reference or narrower, keeps the horizontal field of view at _horizontalFov;
    /// on wider ones leaves the designer's field of view and raises nothing.
    void ApplyFov();
    /// Shrinks the orthographic size on pictures wider than the reference, so that the visible width stays.
    void ApplySize();
    /// Stores as _horizontalFov the horizontal field of view the camera has now.
    void RecalculateHorizontalFov();

    void SetUpColliderAsFullscreenDrag(Collider& trigger) override;

    /// Width over height of the picture the camera draws: the game screen, or its target texture.
    float ScreenAspect() const;
    /// baseSize on pictures as narrow as the reference or narrower, less on wider ones.
    float CalculateOrthographicSize(float baseSize) const;
    /// Degrees, from a horizontal field of view in degrees and a width-over-height aspect.
    static float CalculateVerticalFov(float horizontalFov, float aspect);
    static float CalculateHorizontalFov(float verticalFov, float aspect);
    /// The orthographic projection of the camera's size, aspect and clip planes.
    static Matrix4 CalculateOrthographicMatrix(const Camera& camera);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void KillMoves();

    Ref<Camera> _camera;
    float _horizontalFov = 120; ///< degrees
    float _orthographicSize = 4;
    Color _defaultBackgroundColor;
    Tween _backgroundColorTween;
    Ref<Camera> _lastBindCamera;
};
