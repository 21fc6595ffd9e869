/*
 * Finds the drag input manager through the cached scene lookup and registers the plane directions
 * by name.
 */
#include "Items/Services/IItemDragInput.h"

#include "Engine/Core/Fields.h"
#include "Items/Services/ServiceLookup.h"

REGISTER_ENUM(IItemDragInput::PlaneDirection, {"Floor", 0}, {"Camera", 1});

IItemDragInput* IItemDragInput::Instance() {
    return FindSceneService<IItemDragInput>();
}
