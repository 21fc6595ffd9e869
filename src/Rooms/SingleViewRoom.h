#pragma once

#include "Engine/Math/Plane.h"
#include "Engine/Math/Ray.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Transform.h"
#include "Input/IDragRoom.h"
#include "Rooms/Corners.h"

#include <utility>

class TransformPlane;

/// The part of a table that its view camera sees, turned into geometry: the corners of the visible floor, the
/// corners within which dragged goods may move, and invisible colliders on the bounds layer that keep thrown goods
/// in view: a slippery hill between the camera and the bottom edge of the view, a border wall on each side and a
/// ceiling. Three optional markers give the screen rows that bound the view: the top one for geometry and input,
/// a bottom one for the geometry and another for dragging. The tables manager hands in the floor, the camera and
/// the table's markers; the drag input asks for the bounds.
class SingleViewRoom : public Component, public IDragRoom {
public:
    /// World units that rays to the floor and walls reach.
    static constexpr float MaxCollidersRaycastDistance = 100;
    /// The layer of the room's invisible colliders.
    static constexpr int BoundsLayer = 15;

    static void Describe(Fields<SingleViewRoom>& fields);

    Camera* GetCamera() const override { return _camera.Get(); }
    /// A different camera makes the bounds stale.
    void SetCamera(Camera* camera);
    /// The last computed drag limits, on the drag plane.
    const Corners<Vector3>& DragLimits() const { return _dragLimits; }
    std::array<Vector3, 4> DragLimitCorners() const override {
        return {_dragLimits.BottomLeft(), _dragLimits.TopLeft(), _dragLimits.TopRight(), _dragLimits.BottomRight()};
    }
    /// The last computed corners of the visible floor.
    const Corners<Vector3>& Points() const { return _points; }
    bool IsBoundsCalculated() const { return _isBoundsCalculated; }
    void SetIsBoundsCalculated(bool calculated) { _isBoundsCalculated = calculated; }

    void SetFloor(Collider* floor) { _floor = floor; }
    /// nullptr falls back to the room's own marker when bounds are next computed. A different marker makes the
    /// bounds stale.
    void ReplaceTopInputMarker(Transform* marker) { ReplaceMarker(_topInputMarker, marker); }
    void ReplaceBottomGeometryMarker(Transform* marker) { ReplaceMarker(_bottomGeometryMarker, marker); }
    void ReplaceBottomInputMarker(Transform* marker) { ReplaceMarker(_bottomInputMarker, marker); }

    /// Shows or hides the hill, the borders and the ceiling.
    void SetGeometryActive(bool isActive);
    /// Destroys the room's colliders; the bounds count as not calculated.
    void ClearBounds() override;
    /// Computes the floor corners, the drag limits and the colliders; nothing when they are already calculated and
    /// force is false.
    void CalculateBounds(bool force) override;

    /// The hill's mesh, made at the first build and refilled at every later one.
    Mesh* SlipMesh() const { return _slipMesh.Get(); }

    /// Rays through the screen's corners for input and the view's floor corners, for the given camera, walls and
    /// markers (any may be nullptr).
    static std::pair<Corners<Ray>, Corners<Vector3>>
    ProjectCameraView(const Camera& camera, const Collider& floor, const Collider* leftWall, const Collider* rightWall,
                      const Transform* topMarker, const Transform* bottomGeometryMarker,
                      const Transform* bottomInputMarker);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ReplaceMarker(Ref<Transform>& slot, Transform* marker) {
        if (slot.Get() != marker)
            _isBoundsCalculated = false;
        slot = marker;
    }
    Corners<Vector3> FloorDragLimits(const Corners<Ray>& inputRays, const Ray& centreRay) const;
    Corners<Vector3> CameraDragLimits(Vector3 cameraPosition, const Plane& bottomPlane) const;
    void BuildColliders(const Camera& camera, const Plane& bottomPlane);
    void DestroyColliders();
    SceneObject& CreateBoundsObject(const char* name);
    void FillSlipMesh(Vector3 cameraPosition, Vector3 belowCamera, const Transform& hill);

    Ref<Camera> _camera;
    Ref<Collider> _floor;
    Ref<Collider> _leftWall;
    Ref<Collider> _rightWall;
    Ref<Transform> _topInputMarkerDefault;
    Ref<Transform> _bottomGeometryMarkerDefault;
    Ref<Transform> _bottomInputMarkerDefault;
    Ref<TransformPlane> _backTransformPlane;
    float _slipHillWidth = 1; ///< half the depth of the hill's base along world z
    PhysicsMaterial _slipHillMaterialSource;

    Ref<Transform> _topInputMarker;
    Ref<Transform> _bottomGeometryMarker;
    Ref<Transform> _bottomInputMarker;
    Ref<SceneObject> _slipHill;
    Ref<SceneObject> _leftBorder;
    Ref<SceneObject> _rightBorder;
    Ref<SceneObject> _ceiling;
    Ref<Mesh> _slipMesh;
    Corners<Vector3> _points;
    Corners<Vector3> _dragLimits;
    bool _isBoundsCalculated = false;
};
