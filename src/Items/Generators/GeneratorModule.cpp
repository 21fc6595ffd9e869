/*
 * Gives derived modules their generator: OnCreate takes the one on the owner or adds a plain one,
 * and keeps it in a Ref.
 */
#include "Items/Generators/GeneratorModule.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Items/Generators/ItemsGenerator.h"

REGISTER_COMPONENT(GeneratorModule, Component);

void GeneratorModule::OnCreate() {
    ItemsGenerator* found = Owner().GetComponent<ItemsGenerator>();
    generator = found ? found : &Owner().AddComponent<ItemsGenerator>();
    if (!generator)
        Destroy(*this);
}
