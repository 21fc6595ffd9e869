/*
 * Passes each call on to the factories found on its own object at creation; factories added to the
 * object later are not reached.
 */
#include "Items/Pools/FactoryManager.h"

#include "Engine/Core/RunState.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

REGISTER_COMPONENT(FactoryManager, Component);

FactoryManager* FactoryManager::Instance() {
    static RunStatic<Ref<FactoryManager>> instance;
    // The reference empties when the manager is destroyed, and the next call searches the world
    // again.
    if (FactoryManager* live = instance->Get())
        return live;
    if (!World::Exists())
        return nullptr;
    FactoryManager* found = World::Current().FindFirst<FactoryManager>();
    *instance = found;
    return found;
}

void FactoryManager::OnCreate() {
    for (Component* component : Owner().GetComponents<Component>())
        if (dynamic_cast<IBaseFactory*>(component))
            _factories.push_back(component);
}

void FactoryManager::ReturnAllProducts() {
    for (const Ref<Component>& factory : _factories)
        if (auto* live = dynamic_cast<IBaseFactory*>(factory.Get()))
            live->ReturnAllProducts();
}

void FactoryManager::UnloadInactiveProducts() {
    for (const Ref<Component>& factory : _factories)
        if (auto* live = dynamic_cast<IBaseFactory*>(factory.Get()))
            live->UnloadInactiveProducts();
}
