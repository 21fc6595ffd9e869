/*
 * Computes and caches a drag plane and its outline. The accessors call the virtual Recalculate
 * while DragPlane is empty, so a derived area fills its outline in the same pass. An override sets
 * the plane through the base, then the world outline, then the screen outline, which is projected
 * from the world one.
 */
#include "Input/Areas/DragArea.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Input/QyInputManager.h"
#include "Items/Services/IPlayCamera.h"

REGISTER_COMPONENT(DragArea, Component);

void DragArea::Describe(Fields<DragArea>& fields) {
    fields.Add("_planeDirection", &DragArea::_planeDirection);
    fields.Add("_center", &DragArea::_center);
}

const Plane& DragArea::GetPlane() {
    if (!DragPlane)
        Recalculate();
    return *DragPlane;
}

std::span<const Vector3> DragArea::WorldBounds() {
    if (!DragPlane)
        Recalculate();
    return WorldAreaBounds;
}

std::span<const Vector3> DragArea::ScreenBounds() {
    if (!DragPlane)
        Recalculate();
    return ScreenAreaBounds;
}

void DragArea::Recalculate() {
    const Vector3 normal = Normalized(GetTransform().Rotation() * _planeDirection);
    // Setting DragPlane also marks the cache as filled; while it is empty, each accessor call
    // recalculates.
    DragPlane = Plane(normal, GetWorldCenter());
}

Vector3 DragArea::GetWorldCenter() const {
    return GetTransform().Position() + _center;
}

Camera* DragArea::GetCamera() const {
    if (const QyInputManager* manager = QyInputManager::Instance())
        if (const IDragRoom* room = manager->Room())
            return room->GetCamera();
    IPlayCamera* play = IPlayCamera::Instance();
    return play ? play->GetCamera() : nullptr;
}

void DragArea::CalculateWorldBounds(std::span<const Vector3> localCoords) {
    // The first call fixes the number of corners; later calls overwrite the points in place and
    // ignore extra ones.
    if (WorldAreaBounds.empty())
        WorldAreaBounds.resize(localCoords.size());
    const Vector3 centre = GetWorldCenter();
    const Quaternion rotation = GetTransform().Rotation();
    for (size_t i = 0; i < localCoords.size() && i < WorldAreaBounds.size(); ++i)
        WorldAreaBounds[i] = centre + rotation * localCoords[i];
}

void DragArea::CalculateScreenBounds() {
    if (ScreenAreaBounds.empty())
        ScreenAreaBounds.resize(WorldAreaBounds.size());
    const Camera* camera = GetCamera();
    if (!camera)
        return;
    for (size_t i = 0; i < WorldAreaBounds.size() && i < ScreenAreaBounds.size(); ++i)
        ScreenAreaBounds[i] = camera->WorldToScreen(WorldAreaBounds[i]);
}
