#pragma once

#include "Engine/Scene/Component.h"

class ItemsGenerator;

/// An add-on to the generator on its own object; a plain generator is added when the object has none.
class GeneratorModule : public Component {
protected:
    /// Finds the generator; modules that extend it call it first.
    void OnCreate() override;

    Ref<ItemsGenerator> generator;
};
