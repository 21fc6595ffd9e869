#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector.h"
#include "Engine/Rendering/TargetTexture.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

/// How a camera maps its space onto the picture.
enum class Projection { Perspective, Orthographic, Matrix };
/// What a camera clears before it draws.
enum class CameraClear { Color, DepthOnly, Nothing };

/// Draws the layers it sees from its object's pose, looking along +z with +y up, onto the game screen or into a
/// target texture. Used for picking too: a disabled or inactive camera still projects points and gives rays.
/// Screen points are pixels from the bottom left of the game screen (1080 x 1920), or of the target texture;
/// viewport points run 0..1 over the camera's own rectangle. Depth in points is distance along the camera's +z.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// Raised just before and just after this camera draws, with the camera; drawing happens only with a device.
    Event<Camera&> BeforeDraw;
    Event<Camera&> AfterDraw;

    Projection GetProjection() const { return _projection; }
    void SetProjection(Projection projection) { _projection = projection; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Half the height seen by an orthographic camera, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// World units along +z; an orthographic camera's near plane may be negative (behind it).
    float NearPlane() const { return _near; }
    void SetNearPlane(float near) { _near = near; }
    float FarPlane() const { return _far; }
    void SetFarPlane(float far) { _far = far; }
    /// Replaces the projection with a matrix from camera space (left-handed, +z ahead) to clip space, z in -1..1.
    void SetProjectionMatrix(const Matrix4& matrix);

    /// Cameras draw in rising order; the later one draws over the earlier.
    float Order() const { return _order; }
    void SetOrder(float order) { _order = order; }
    /// Bit n set draws objects on layer n.
    uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(uint32_t mask) { _layerMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (_layerMask >> layer & 1u) != 0; }
    CameraClear Clear() const { return _clear; }
    void SetClear(CameraClear clear) { _clear = clear; }
    /// In gamma space; a target texture is always cleared to transparent instead.
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    /// The part of the game screen drawn into: x, y, width, height, each 0..1 of the screen.
    Vector4 Viewport() const { return _viewport; }
    void SetViewport(Vector4 rect) { _viewport = rect; }
    /// Whether this camera casts the key light's shadows onto what it draws.
    bool DrawsShadows() const { return _drawsShadows; }
    void SetDrawsShadows(bool draws) { _drawsShadows = draws; }

    /// The texture drawn into instead of the screen, or empty.
    Ref<TargetTexture> Target() const { return _target; }
    void SetTarget(Ref<TargetTexture> target) { _target = target; }
    /// With false, a camera draws only when Render is called.
    bool DrawsEveryFrame() const { return _drawsEveryFrame; }
    void SetDrawsEveryFrame(bool every) { _drawsEveryFrame = every; }
    /// Draws now, whatever the camera's state; does nothing without a graphics device.
    void Render();

    /// The size of what the camera draws, in screen (or target) pixels.
    Vector2 PixelSize() const;
    float Aspect() const;
    /// World to camera space: the inverse of the object's position and rotation (its scale is ignored).
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    Vector3 Position() const;
    Vector3 Forward() const;

    /// A ray from the near plane through a screen point (z ignored).
    Ray ScreenRay(Vector2 screenPoint) const;
    Ray ViewportRay(Vector2 viewportPoint) const;
    /// x, y in screen pixels, z the distance ahead of the camera.
    Vector3 WorldToScreen(Vector3 world) const;
    /// The point at the screen position x, y and z world units ahead of the camera.
    Vector3 ScreenToWorld(Vector3 screen) const;
    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 viewport) const;
    Vector2 ScreenToViewport(Vector2 screen) const;
    Vector2 ViewportToScreen(Vector2 viewport) const;
    /// Screen (or target) pixels that one world unit spans at a point, across the view; none when the point is not
    /// ahead of the near plane.
    std::optional<float> PixelsPerUnitAt(Vector3 world) const;

    /// Enabled cameras on active objects, in the order of their making.
    static std::vector<Camera*> AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Projection _projection = Projection::Perspective;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Matrix4 _matrix{1.0f};
    float _order = 0.0f;
    uint32_t _layerMask = 0xFFFFFFFFu;
    CameraClear _clear = CameraClear::Color;
    Color _background{0.49f, 0.78f, 0.96f, 1.0f};
    Vector4 _viewport{0.0f, 0.0f, 1.0f, 1.0f};
    bool _drawsShadows = true;
    Ref<TargetTexture> _target;
    bool _drawsEveryFrame = true;
};
