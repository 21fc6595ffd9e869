/*
 * Works out which part of the room the camera sees, how far items may be dragged in it, and the
 * colliders that close it off. CalculateBounds drives this: ProjectCameraView casts the corners of
 * the view into the room, one of the two drag limit methods turns them into limits, and
 * BuildColliders uses both results, so the order is fixed. The outcome is kept until SetCamera
 * gets another camera, ClearBounds is called or a calculation is forced.
 */
#include "Rooms/SingleViewRoom.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"
#include "Items/Services/IItemDragInput.h"
#include "Managers/GameCamera.h"
#include "Managers/TransformPlane.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <stdexcept>
#include <vector>

REGISTER_COMPONENT(SingleViewRoom, Component);

namespace {

using PlaneDirection = IItemDragInput::PlaneDirection;

/// Half the length of the line kept where a wall meets the drag plane.
constexpr float WallLineHalfLength = 50;
/// Below this squared length of their crossing direction, two planes count as parallel.
constexpr float ParallelPlanesLimit = 0.006f;
// The thin side is z for walls and y for the ceiling; the code that places them shifts each box by
// half of it.
const Vector3 WallSize{50, 50, 10};
const Vector3 CeilingSize{50, 10, 50};

// Throws instead of returning null, so callers use the result without a check.
IItemDragInput& RequireDragInput() {
    if (IItemDragInput* input = IItemDragInput::Instance())
        return *input;
    throw std::logic_error("a room needs the drag input of the loaded scenes to compute its bounds");
}

/// Where the ray meets the collider within reach; the origin of the world when it misses.
Vector3 RayToCollider(const Ray& ray, const Collider& collider) {
    auto hit = collider.Raycast(ray.Origin(), ray.Direction(), SingleViewRoom::MaxCollidersRaycastDistance);
    return hit ? hit->point : Vector3(0);
}

/// Distance along the ray to the plane, from either side and also backwards; 0 when the ray runs along it.
float DistanceToPlane(Vector3 origin, Vector3 direction, const Plane& plane) {
    float along = Dot(plane.normal, direction);
    if (Approximately(along, 0))
        return 0;
    // A plane holds the points where Dot(normal, p) + distance is 0. For the plane y = 2 (normal
    // up, distance -2), a ray going down from y = 10 gives (-10 + 2) / -1 = 8.
    return (-Dot(plane.normal, origin) - plane.distance) / along;
}

// As the distance may be negative, the point can lie behind the ray's origin.
Vector3 RayToPlane(const Ray& ray, const Plane& plane) {
    return ray.GetPoint(DistanceToPlane(ray.Origin(), ray.Direction(), plane));
}

/// The plane through three points, facing along (b - a) x (c - a); its normal is zero when they are in a line.
Plane PlaneThrough(Vector3 a, Vector3 b, Vector3 c) {
    Plane plane;
    // The order of the points only decides which way the normal faces; lines and rays cross the
    // plane at the same place either way.
    plane.normal = Normalized(Cross(b - a, c - a));
    plane.distance = -Dot(plane.normal, a);
    return plane;
}

/// Where the line from start through towards crosses the plane; start when the line runs along it.
Vector3 LineToPlane(Vector3 start, Vector3 towards, const Plane& plane) {
    Vector3 direction = Normalized(towards - start);
    float along = Dot(direction, plane.normal);
    if (Approximately(along, 0))
        return start;
    return start + direction * ((-Dot(plane.normal, start) - plane.distance) / along);
}

/// Two far-apart points of the line where the planes meet, the second further along a x b; around the world's
/// origin when the planes are parallel.
std::pair<Vector3, Vector3> PlanesCrossing(const Plane& a, const Plane& b) {
    // For unit normals the squared length is the squared sine of the angle between the planes, so
    // the limit of 0.006 treats planes less than about 4.4 degrees apart as parallel. The
    // direction is not normalized, so the two points are 50 units either side only for planes at
    // right angles, and closer otherwise.
    Vector3 direction = Cross(a.normal, b.normal);
    float squared = SqrMagnitude(direction);
    Vector3 point(0);
    if (squared > ParallelPlanesLimit)
        point = (Cross(b.normal, direction) * -a.distance + Cross(direction, a.normal) * -b.distance) / squared;
    return {point - direction * WallLineHalfLength, point + direction * WallLineHalfLength};
}

// The fallback is the screen's edge, so a view without markers spans rows 0 to GameScreen::Height.
float ScreenRow(const Camera& camera, const Transform* marker, float fallback) {
    return marker ? camera.WorldToScreen(marker->Position()).y : fallback;
}

/// Gives the object a box whose inner face lies in the plane through position spanned by the two vectors, its
/// outside towards facing.
void MakeWall(SceneObject& wall, Vector3 position, Vector3 first, Vector3 second, Vector3 facing) {
    // The cross product vanishes when the two vectors are parallel or one is zero; facing then
    // serves as the normal.
    Vector3 normal = Normalized(Cross(first, second));
    if (Approximately(SqrMagnitude(normal), 0))
        normal = Normalized(facing);
    if (Dot(normal, facing) < 0)
        normal = -normal;
    wall.AddComponent<BoxCollider>().SetSize(WallSize);
    // Shifted outwards by half the thickness, 5 units, because the box is centred on its position;
    // without this the wall would reach 5 units into the room.
    wall.GetTransform().SetPositionAndRotation(position + normal * (WallSize.z / 2), LookRotation(normal, Vec3::Up));
}

} // namespace

void SingleViewRoom::Describe(Fields<SingleViewRoom>& fields) {
    fields.Add("_camera", &SingleViewRoom::_camera);
    fields.Add("_floor", &SingleViewRoom::_floor);
    fields.Add("_leftWall", &SingleViewRoom::_leftWall);
    fields.Add("_rightWall", &SingleViewRoom::_rightWall);
    fields.Add("_topInputMarkerDefault", &SingleViewRoom::_topInputMarkerDefault);
    fields.Add("_bottomGeometryMarkerDefault", &SingleViewRoom::_bottomGeometryMarkerDefault);
    fields.Add("_bottomInputMarkerDefault", &SingleViewRoom::_bottomInputMarkerDefault);
    fields.Add("_backTransformPlane", &SingleViewRoom::_backTransformPlane);
    fields.Add("_slipHillWidth", &SingleViewRoom::_slipHillWidth);
    fields.Add("_slipHillMaterialSource", &SingleViewRoom::_slipHillMaterialSource);
}

void SingleViewRoom::OnCreate() {
    IItemDragInput* input = IItemDragInput::Instance();
    if (input && input->DragPlaneDirection() == PlaneDirection::Floor && _leftWall && _rightWall)
        Log::Error("You're set 2 walls for the Room. It's OK for the Room itself, BUT input rect is NOT ready for it "
                   "and will be broken!");
    // A camera that is already set wins over the game's own.
    if (!_camera)
        if (GameCamera* game = GameCamera::Instance())
            _camera = game->GetCamera();
}

// The slip mesh is made through Assets and reused by each rebuild, so DestroyColliders leaves it
// alone and it is released here.
void SingleViewRoom::OnDestroy() {
    if (Mesh* mesh = _slipMesh.Get())
        Assets::Release(*mesh);
}

// Only marks the bounds as outdated: the old colliders and limits stay in place until the next
// CalculateBounds.
void SingleViewRoom::SetCamera(Camera* camera) {
    if (_camera.Get() == camera)
        return;
    _isBoundsCalculated = false;
    _camera = camera;
}

// Applies to the objects that exist now. The choice is not stored, so a rebuild does not carry it
// over to the new ones.
void SingleViewRoom::SetGeometryActive(bool isActive) {
    for (const Ref<SceneObject>& object : {_slipHill, _rightBorder, _leftBorder, _ceiling})
        if (SceneObject* live = object.Get())
            live->SetActive(isActive);
}

// The corner points and drag limits keep their last values; just the colliders and the mark go.
void SingleViewRoom::ClearBounds() {
    DestroyColliders();
    _isBoundsCalculated = false;
}

// Resets each reference as well, so a second call finds nothing to destroy.
void SingleViewRoom::DestroyColliders() {
    for (Ref<SceneObject>* object : {&_slipHill, &_leftBorder, &_rightBorder, &_ceiling}) {
        if (SceneObject* live = object->Get())
            Destroy(*live);
        *object = nullptr;
    }
}

// Returns the rays that bound the player's input and the points where the visible geometry ends.
// The two can differ at the bottom, since each has its own bottom marker.
std::pair<Corners<Ray>, Corners<Vector3>>
SingleViewRoom::ProjectCameraView(const Camera& camera, const Collider& floor, const Collider* leftWall,
                                  const Collider* rightWall, const Transform* topMarker,
                                  const Transform* bottomGeometryMarker, const Transform* bottomInputMarker) {
    IItemDragInput& input = RequireDragInput();
    const Collider* leftCollider = nullptr;
    const Collider* rightCollider = nullptr;
    if (input.DragPlaneDirection() != PlaneDirection::Camera) {
        // A single wall serves both sides. When items are dragged in a plane facing the camera,
        // both stay null and the upper corners fall on the drag plane instead.
        leftCollider = leftWall ? leftWall : rightWall;
        rightCollider = rightWall ? rightWall : leftWall;
    }

    const float width = float(GameScreen::Width);
    const float top = ScreenRow(camera, topMarker, float(GameScreen::Height));
    const float bottom = ScreenRow(camera, bottomGeometryMarker, 0);
    Corners<Ray> geometry(camera.ScreenRay({0, bottom}), camera.ScreenRay({0, top}), camera.ScreenRay({width, top}),
                          camera.ScreenRay({width, bottom}));
    Corners<Ray> inputRays = geometry;
    if (bottomInputMarker) {
        float inputBottom = ScreenRow(camera, bottomInputMarker, 0);
        inputRays = Corners<Ray>(camera.ScreenRay({0, inputBottom}), geometry.TopLeft(), geometry.TopRight(),
                                 camera.ScreenRay({width, inputBottom}));
    }

    Plane dragPlane = input.ItemsDragPlane();
    auto topPoint = [&](const Ray& ray, const Collider* wall) {
        return wall ? RayToCollider(ray, *wall) : RayToPlane(ray, dragPlane);
    };
    // The lower corners are sought on the floor, the upper ones on a wall or the drag plane. A ray
    // that misses its collider puts that corner at the world's origin, so floor and walls must
    // fill the view.
    Corners<Vector3> points(RayToCollider(geometry.BottomLeft(), floor), topPoint(geometry.TopLeft(), leftCollider),
                            topPoint(geometry.TopRight(), rightCollider), RayToCollider(geometry.BottomRight(), floor));
    return {inputRays, points};
}

// Needs the floor, a camera and the drag input to be present. Without force, a second call returns
// at once, even if markers or walls have moved since.
void SingleViewRoom::CalculateBounds(bool force) {
    if (_isBoundsCalculated && !force)
        return;
    // Defaults only fill markers that are still empty, so one chosen earlier is kept.
    if (!_topInputMarker)
        _topInputMarker = _topInputMarkerDefault;
    if (!_bottomGeometryMarker)
        _bottomGeometryMarker = _bottomGeometryMarkerDefault;
    if (!_bottomInputMarker)
        _bottomInputMarker = _bottomInputMarkerDefault;
    Collider& floor = *_floor;
    // The rays below are cast against this collider, so it is switched on first; it stays on
    // afterwards.
    floor.SetEnabled(true);
    const Camera& camera = *_camera;

    auto [inputRays, points] =
        ProjectCameraView(camera, floor, _leftWall.Get(), _rightWall.Get(), _topInputMarker.Get(),
                          _bottomGeometryMarker.Get(), _bottomInputMarker.Get());
    _points = points;
    Ray centreRay = camera.ScreenRay(GameScreen::Size() * 0.5f);
    Vector3 centre = RayToCollider(centreRay, floor);
    // The screen's centre gives the third point on the floor, so the plane follows a sloping floor
    // too.
    Plane bottomPlane = PlaneThrough(_points.BottomLeft(), _points.BottomRight(), centre);

    if (RequireDragInput().DragPlaneDirection() == PlaneDirection::Camera)
        _dragLimits = CameraDragLimits(camera.GetTransform().Position(), bottomPlane);
    else
        _dragLimits = FloorDragLimits(inputRays, centreRay);

    BuildColliders(camera, bottomPlane);
    // Set last, so that a first calculation that throws is done again on the next call.
    _isBoundsCalculated = true;
}

// The lower corners are where the input rays meet the drag plane. Without a wall the upper ones
// are found the same way; with one, they lie on the line where wall and drag plane meet, cut off
// at the sides of the view.
Corners<Vector3> SingleViewRoom::FloorDragLimits(const Corners<Ray>& inputRays, const Ray& centreRay) const {
    const Plane dragPlane = RequireDragInput().ItemsDragPlane();
    Vector3 bottomLeft = RayToPlane(inputRays.BottomLeft(), dragPlane);
    Vector3 bottomRight = RayToPlane(inputRays.BottomRight(), dragPlane);
    const Collider* wall = _leftWall ? _leftWall.Get() : _rightWall.Get();
    if (!wall)
        return {bottomLeft, RayToPlane(inputRays.TopLeft(), dragPlane), RayToPlane(inputRays.TopRight(), dragPlane),
                bottomRight};

    Vector3 onWall = RayToCollider(centreRay, *wall);
    Plane wallPlane = PlaneThrough(_points.TopLeft(), _points.TopRight(), onWall);
    auto [first, second] = PlanesCrossing(wallPlane, dragPlane);
    // All three points come from rays through the screen's left column, so this plane is the left
    // side of the camera's view; the next one is the right side.
    Plane leftSide = PlaneThrough(_points.TopLeft(), _points.BottomLeft(), bottomLeft);
    Plane rightSide = PlaneThrough(_points.TopRight(), _points.BottomRight(), bottomRight);
    // The line is endless, so swapping its ends does not move the crossing. The order matters only
    // when the line runs along a side plane, as LineToPlane then returns its first argument.
    return {bottomLeft, LineToPlane(second, first, leftSide), LineToPlane(first, second, rightSide), bottomRight};
}

// The upper corners already lie on the drag plane in this mode, so only the lower ones need work.
Corners<Vector3> SingleViewRoom::CameraDragLimits(Vector3 cameraPosition, const Plane& bottomPlane) const {
    const Plane dragPlane = RequireDragInput().ItemsDragPlane();
    auto bottomCorner = [&](Vector3 top, Vector3 bottom) {
        Vector3 towardsBottom = Normalized(bottom - cameraPosition);
        float toDragPlane = DistanceToPlane(cameraPosition, towardsBottom, dragPlane);
        // Slides the floor point along the line of sight onto the drag plane, unless that plane is
        // behind the camera or runs along the sight line.
        if (toDragPlane > 0)
            bottom = cameraPosition + towardsBottom * toDragPlane;
        Vector3 down = Normalized(bottom - top);
        float toBottomPlane = DistanceToPlane(top, down, bottomPlane);
        // Stops the edge at the floor: if top and bottom are 10 apart and the floor is crossed
        // after 8, the corner lies 8 below the top. A crossing further on leaves the corner where
        // it was.
        if (toBottomPlane > 0 && toBottomPlane < Distance(top, bottom))
            return top + down * toBottomPlane;
        return bottom;
    };
    return {bottomCorner(_points.TopLeft(), _points.BottomLeft()), _points.TopLeft(), _points.TopRight(),
            bottomCorner(_points.TopRight(), _points.BottomRight())};
}

SceneObject& SingleViewRoom::CreateBoundsObject(const char* name) {
    SceneObject& object = SceneObject::Create(name, &GetTransform());
    Quib::Extensions::Reset(object.GetTransform());
    object.SetLayer(BoundsLayer);
    return object;
}

void SingleViewRoom::BuildColliders(const Camera& camera, const Plane& bottomPlane) {
    // A forced calculation gets here with the old colliders still present; they go first so that
    // two sets never overlap.
    DestroyColliders();
    SceneObject& ceiling = CreateBoundsObject("Ceiling");
    SceneObject& leftBorder = CreateBoundsObject("LeftBorder");
    SceneObject& rightBorder = CreateBoundsObject("RightBorder");
    SceneObject& slipHill = CreateBoundsObject("SlipHill");
    _ceiling = &ceiling;
    _leftBorder = &leftBorder;
    _rightBorder = &rightBorder;
    _slipHill = &slipHill;

    const Transform& eye = camera.GetTransform();
    const Vector3 cameraPosition = eye.Position();
    Vector3 belowCamera = cameraPosition + Vec3::Down * DistanceToPlane(cameraPosition, Vec3::Down, bottomPlane);
    // Must run before the collider is set up, which copies nothing by itself but reads positions
    // and indices from _slipMesh.
    FillSlipMesh(cameraPosition, belowCamera, slipHill.GetTransform());
    MeshCollider& hill = slipHill.AddComponent<MeshCollider>();
    hill.SetMesh(_slipMesh->Data().positions, _slipMesh->Data().indices);
    hill.SetMaterial(_slipHillMaterialSource);

    // Each side wall contains the edge of the drag limits and leans with the edge of the view. The
    // last argument points away from the opposite corner, which puts the box outside the room.
    MakeWall(leftBorder, _dragLimits.BottomLeft(), _dragLimits.BottomLeft() - _dragLimits.TopLeft(),
             _points.BottomLeft() - _points.TopLeft(), _points.BottomLeft() - _points.BottomRight());
    MakeWall(rightBorder, _dragLimits.BottomRight(), _dragLimits.BottomRight() - _dragLimits.TopRight(),
             _points.BottomRight() - _points.TopRight(), _points.BottomRight() - _points.BottomLeft());

    const TransformPlane* back = _backTransformPlane.Get();
    if (back && back->IsInited()) {
        // With a back plane ready, the "Ceiling" object becomes a wall behind the scene, facing
        // along the camera's view, and no slab is built above.
        MakeWall(ceiling, back->A(), back->BA(), back->AC(), eye.Forward());
        return;
    }
    Vector3 middle = (_points.TopLeft() + _points.TopRight()) * 0.5f;
    // Normal of the plane through the camera and the view's upper edge. Swapping the two corners
    // would turn it round and push the slab to the other side of that edge.
    Vector3 normal = Normalized(Cross(_points.TopLeft() - cameraPosition, _points.TopRight() - cameraPosition));
    ceiling.AddComponent<BoxCollider>().SetSize(CeilingSize);
    ceiling.GetTransform().SetPositionAndRotation(middle + normal * (CeilingSize.y / 2),
                                                  LookRotation(cameraPosition - middle, Vec3::Up));
}

void SingleViewRoom::FillSlipMesh(Vector3 cameraPosition, Vector3 belowCamera, const Transform& hill) {
    // Indices into the corners listed below: 0 camera, 1 bottom left, 2 bottom right, 3 and 4 the
    // two points under the camera. The six triangles form a closed solid, so a change in the order
    // of the corners must be matched here.
    static constexpr uint32_t Triangles[] = {0, 1, 2, 0, 4, 1, 0, 3, 4, 0, 2, 3, 1, 4, 3, 1, 3, 2};
    // Added on one side and taken off on the other along the world's z axis, so the edge under the
    // camera is twice _slipHillWidth long.
    const Vector3 depth(0, 0, _slipHillWidth);
    MeshData data;
    // In the hill's own space, so that the hill stands right under a turned or scaled room too.
    for (Vector3 corner :
         {cameraPosition, _points.BottomLeft(), _points.BottomRight(), belowCamera + depth, belowCamera - depth})
        data.positions.push_back(hill.InverseTransformPoint(corner));
    data.colors.assign(data.positions.size(), glm::vec4(1));
    data.uvs.assign(data.positions.size(), glm::vec2(1));
    data.indices.assign(std::begin(Triangles), std::end(Triangles));
    data.RecomputeNormals();
    // Refills the existing mesh on a rebuild, so there is just one for OnDestroy to release.
    if (Mesh* mesh = _slipMesh.Get())
        mesh->SetData(std::move(data));
    else
        _slipMesh = &Assets::Create<Mesh>(std::move(data), "SlipHill");
}
