/*
 * Picks a box from the loaded catalogue, clones its whole owner object under the given root and
 * returns the clone's box component, throwing when a step finds nothing.
 */
#include "MiniGames/ResultBoxTemplate.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Items/Boxes/CandiesTargetBox.h"
#include "Items/Boxes/TargetBox.h"
#include "MiniGames/BaseLevel.h"

#include <stdexcept>

TargetBox& CloneResultBox(ResultBoxTemplate kind, Transform& boxesRoot) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    if (!library)
        throw std::logic_error("the item catalogue is not loaded");
    Ref<TargetBox> source =
        kind == ResultBoxTemplate::Bag ? library->Bag() : Ref<TargetBox>(library->GetCandiesTargetBox());
    if (!source)
        throw std::logic_error("the item catalogue has no result box of this kind");
    ClonePlacement placement;
    placement.parent = &boxesRoot;
    SceneObject& copy = Clone(source->Owner(), placement);
    // The clone is a scene object, so its box has to be looked up on it; the source reference
    // still points at the catalogue's own box.
    auto* box = copy.GetComponent<TargetBox>();
    if (!box)
        throw std::logic_error("the catalogue's result box is not a target box");
    box->GetTransform().SetLocalPosition(BaseLevel::OrderFakeBoxPosition);
    return *box;
}
