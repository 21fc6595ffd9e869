/*
 * Plays a tinted splatter effect where a coloured good hits this surface. The collision handler
 * filters out what shouldn't splash, then clones the effect under this object, places it, sets
 * colour and trail width, and only then starts it.
 */
#include "MiniGames/TrashRoom/SplashCreator.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Items/Item.h"
#include "Items/Modules/Data/ColorDataModule.h"
#include "Items/Modules/Data/SpoiledItemDataModule.h"

REGISTER_COMPONENT(SplashCreator, Component);

void SplashCreator::Describe(Fields<SplashCreator>& fields) {
    fields.Add("_splatterVfx", &SplashCreator::_splatterVfx);
    fields.Add("_surface", &SplashCreator::_surface);
    fields.Add("_rotation", &SplashCreator::_rotation);
    fields.Add("_width", &SplashCreator::_width);
}

void SplashCreator::OnCollisionEnter(const Collision& collision) {
    const Rigidbody* body = collision.body.Get();
    const ParticleSystem* vfx = _splatterVfx.Get();
    if (!body || !vfx)
        return;
    const Item* item = body->Owner().GetComponent<Item>();
    // Goods with the spoiled module leave no splash, even if they have a colour.
    if (!item || item->TryGetModule<SpoiledItemDataModule>(true))
        return;
    const ColorDataModule* colour = item->TryGetModule<ColorDataModule>(true);
    if (!colour)
        return;

    ClonePlacement placement;
    placement.parent = &GetTransform();
    SceneObject& splash = World::Current().Clone(vfx->Owner(), placement);
    Transform& transform = splash.GetTransform();
    // The hit point is in world space, so it is set as a world position first and then read back
    // in local space for the pinning.
    transform.SetPosition(collision.point);
    Vector3 local = transform.LocalPosition();
    for (int axis = 0; axis < 3; ++axis)
        if (_surface[axis] != 0)
            local[axis] = _surface[axis];
    transform.SetLocalPosition(local);
    transform.SetLocalRotation(Euler(_rotation));
    for (ParticleSystem* system : splash.GetComponentsInChildren<ParticleSystem>(true)) {
        system->Main().startColor = ColorRange(colour->Data());
        if (system->Trails().enabled)
            system->Trails().widthMultiplier = _width;
    }
    // Play(true) starts the child systems along with the root. Without a system on the root each
    // one is started by itself, with false so that a parent doesn't start its children a second
    // time.
    if (ParticleSystem* root = splash.GetComponent<ParticleSystem>())
        root->Play(true);
    else
        for (ParticleSystem* system : splash.GetComponentsInChildren<ParticleSystem>(true))
            system->Play(false);
}
