/*
 * Pushes the good's rigidbody along the line from the camera to the good, or does nothing when
 * either is absent.
 */
#include "Items/Actions/CameraHitAction.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Items/Item.h"
#include "Items/Services/IPlayCamera.h"

REGISTER_COMPONENT(CameraHitAction, ActionModule);

void CameraHitAction::Hit() {
    IPlayCamera* playCamera = IPlayCamera::Instance();
    Camera* camera = playCamera ? playCamera->GetCamera() : nullptr;
    Item* item = GetItem();
    if (!camera || !item)
        return;
    // Normalized, so a good 2 units away is hit as hard as one 20 away.
    const Vector3 away = Normalized(GetTransform().Position() - camera->GetTransform().Position());
    item->GetRigidbody()->AddForce(away * HitForce, ForceKind::Impulse);
}
