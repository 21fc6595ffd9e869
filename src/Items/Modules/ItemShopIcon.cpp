/*
 * Freezes the icon in a single pass at creation, so bodies and colliders attached later keep their
 * own physics.
 */
#include "Items/Modules/ItemShopIcon.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_COMPONENT(ItemShopIcon, Component);

void ItemShopIcon::OnCreate() {
    for (Rigidbody* body : Owner().GetComponentsInChildren<Rigidbody>(true))
        body->SetKinematic(true);
    for (Collider* collider : Owner().GetComponentsInChildren<Collider>(true))
        collider->SetEnabled(false);
}

int ItemShopIcon::Layer() const {
    return Owner().Layer();
}

void ItemShopIcon::SetLayer(int layer) {
    // The whole subtree gets the layer, while Layer reads the top object's alone.
    Quib::Extensions::SetLayerRecursively(&Owner(), layer);
}
