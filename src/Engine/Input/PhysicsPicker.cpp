/*
 * Registers itself with the current world's controls while enabled, and answers each screen point
 * with the nearest collider its camera sees there. The hit it builds is ranked and compared with
 * other raycasters' hits by the pointer dispatch.
 */
#include "Engine/Input/PhysicsPicker.h"

#include "Engine/Input/Controls.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"

REGISTER_COMPONENT(PhysicsPicker, Component);

void PhysicsPicker::Describe(Fields<PhysicsPicker>& fields) {
    fields.Add("_layerMask", &PhysicsPicker::_layerMask);
}

void PhysicsPicker::OnEnable() {
    Controls::Current().AddRaycaster(*this);
}

void PhysicsPicker::OnDisable() {
    // Find is used here because Current throws when the world has no controls, and then there is
    // nothing to unregister from.
    if (Controls* controls = Controls::Find())
        controls->RemoveRaycaster(*this);
}

std::optional<PointerHit> PhysicsPicker::Raycast(Vector2 screenPoint) {
    Camera* camera = GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled() || camera->Target())
        return std::nullopt;
    Vector2 viewport = camera->ScreenToViewport(screenPoint);
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1)
        return std::nullopt;
    Ray ray = camera->ScreenRay(screenPoint);
    float ahead = glm::dot(ray.Direction(), camera->Forward());
    // The planes are measured along the camera's forward, so a slanted ray must travel further:
    // near 1, far 101 and ahead 0.5 give 200. A tiny or negative ahead would spoil the division,
    // so the far distance stands in.
    float reach = ahead > MinNormalLength ? (camera->FarPlane() - camera->NearPlane()) / ahead : camera->FarPlane();
    std::optional<RayHit> hit =
        Physics::Raycast(ray.Origin(), ray.Direction(), reach, camera->LayerMask() & _layerMask, TriggerHits::Include);
    if (!hit || !hit->collider)
        return std::nullopt;
    return PointerHit{.object = &hit->collider->Owner(),
                      .camera = camera,
                      .worldPosition = hit->point,
                      .worldNormal = hit->normal,
                      .distance = hit->distance,
                      .rank = HitRank::World,
                      .worldObject = true};
}
