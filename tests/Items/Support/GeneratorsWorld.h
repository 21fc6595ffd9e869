#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/Support/GoodsCatalogue.h"
#include "Items/Support/PlayTable.h"

#include <string>
#include <vector>

/// A play table whose catalogue holds the fixture goods Apple, Pear, Plum and Kiwi (fruits), Cherry (a fruit the
/// player does not own) and Lemon (a vegetable), all of them but Cherry available.
class GeneratorsWorld : public PlayTable {
protected:
    GeneratorsWorld() {
        for (const char* name : {"Apple", "Pear", "Plum", "Kiwi"})
            Stock(name, ItemCategory::Fruits);
        Stock("Cherry", ItemCategory::Fruits, false);
        Stock("Lemon", ItemCategory::Veges);
    }

    Ref<Item> Stock(const std::string& name, ItemCategory category, bool available = true) {
        Item& good = Template(name);
        catalogue.Add(good, category);
        if (available)
            data.availability[good.Id()] = ItemAvailability::Available;
        return &good;
    }
    /// A generator of type T on a new object at position, with designer fields from json.
    template <class T = ItemsGenerator>
    T& MakeGenerator(Vector3 position, const std::string& json = "{}") {
        SceneObject& object = SceneObject::Create("Generator");
        object.GetTransform().SetPosition(position);
        T& generator = object.AddComponent<T>();
        SetFields(generator, json);
        return generator;
    }

    GoodsCatalogue catalogue;
};
