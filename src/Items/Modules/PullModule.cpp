/*
 * Turns a tap into one impulse on the good's body, aimed at the camera and sized by a setting that
 * all pulled goods share.
 */
#include "Items/Modules/PullModule.h"

#include "Engine/Core/RunState.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Items/Item.h"
#include "Items/Services/IPlayCamera.h"

REGISTER_COMPONENT(PullModule, InputItemModule);

namespace {

struct PullSetting {
    float force = 80;
};

float& Force() {
    static RunStatic<PullSetting> setting;
    return setting->force;
}

} // namespace

float PullModule::PullForce() {
    return Force();
}

void PullModule::SetPullForce(float force) {
    Force() = force;
}

void PullModule::OnItemTapped(Item& item, PointerEvent&) {
    IPlayCamera* playCamera = IPlayCamera::Instance();
    const Camera* camera = playCamera ? playCamera->GetCamera() : nullptr;
    Rigidbody* body = item.GetRigidbody();
    // Without a camera or a body the tap does nothing.
    if (!camera || !body)
        return;
    const Vector3 towards = camera->GetTransform().Position() - item.GetTransform().Position();
    // Normalizing makes the pull independent of distance; as an impulse it still depends on mass,
    // so 80 on a mass of 2 adds a speed of 40.
    body->AddForce(Normalized(towards) * PullForce(), ForceKind::Impulse);
}
