/*
 * Destroys its object's children on creation, last to first, so that removals cannot shift the
 * indices still to visit.
 */
#include "Managers/CachedObjects.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

REGISTER_COMPONENT(CachedObjects, Component);

void CachedObjects::OnCreate() {
    Transform& transform = GetTransform();
    for (size_t i = transform.ChildCount(); i-- > 0;)
        Destroy(transform.Child(i).Owner());
}
