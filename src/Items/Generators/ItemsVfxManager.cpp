/*
 * Hooks into the generator's ItemGenerated event and clones the effect template under each
 * matching good, so the effect moves with it. When removal is on, the good's Collected event stops
 * the effect, and its object is destroyed once stopping has finished.
 */
#include "Items/Generators/ItemsVfxManager.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Framework/Components/Vfx.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_COMPONENT(ItemsVfxManager, GeneratorModule);

void ItemsVfxManager::Describe(Fields<ItemsVfxManager>& fields) {
    fields.Add("_vfx", &ItemsVfxManager::_vfx);
    fields.Add("_onlyFor", &ItemsVfxManager::_onlyFor);
    fields.Add("_removeAfterCollection", &ItemsVfxManager::_removeAfterCollection);
}

void ItemsVfxManager::OnCreate() {
    GeneratorModule::OnCreate();
    if (ItemsGenerator* live = generator.Get())
        live->ItemGenerated.Add(this, &ItemsVfxManager::OnItemGenerated);
}

void ItemsVfxManager::OnItemGenerated(Item& item) {
    // With no _onlyFor set, every good gets the effect.
    if (_onlyFor && !item.Equals(_onlyFor.Get()))
        return;
    ClonePlacement placement;
    placement.parent = &item.GetTransform();
    SceneObject& effect = Clone(_vfx->Owner(), placement);
    Quib::Extensions::Reset(effect.GetTransform());
    if (_removeAfterCollection)
        item.Collected.Add(this, &ItemsVfxManager::OnItemCollected);
}

void ItemsVfxManager::OnItemCollected(Item& item) {
    // No list of effects is kept; the effect is found again among the good's children.
    ZorvTools::Vfx* effect = item.Owner().GetComponentInChildren<ZorvTools::Vfx>();
    if (!effect)
        return;
    // The good may be destroyed, and its effect with it, before the stop finishes, so the callback
    // checks the Ref first.
    Ref<ZorvTools::Vfx> stopped = effect;
    effect->Stop(Callback<>(this, [stopped] {
        if (ZorvTools::Vfx* live = stopped.Get())
            Destroy(live->Owner());
    }));
}
