#include "Items/Services/IItemDragInput.h"

#include "Items/Services/ServiceLookup.h"

IItemDragInput* IItemDragInput::Instance() {
    return FindSceneService<IItemDragInput>();
}
