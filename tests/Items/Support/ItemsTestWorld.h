#pragma once

#include "Engine/Content/Resources.h"
#include "Items/Item.h"
#include "Items/Support/FakeItemsGameData.h"
#include "Support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Points the run's content at tests/Items/fixtures while it lives.
class ItemsContent {
public:
    ItemsContent() {
        if (const char* previous = std::getenv("QUILLORY_CONTENT"))
            _previous = previous;
        setenv("QUILLORY_CONTENT", (std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures").c_str(),
               1);
    }
    ~ItemsContent() {
        if (_previous)
            setenv("QUILLORY_CONTENT", _previous->c_str(), 1);
        else
            unsetenv("QUILLORY_CONTENT");
    }
    ItemsContent(const ItemsContent&) = delete;
    ItemsContent& operator=(const ItemsContent&) = delete;

private:
    std::optional<std::string> _previous;
};

/// A world whose goods come from the test catalogue of tests/Items/fixtures, with the game data stood in for.
class ItemsTestWorld : public TestWorld {
protected:
    /// The catalogue's template of a good.
    Item& Template(const std::string& name) { return *Resources::Template(name).GetComponent<Item>(); }
    /// The catalogue templates of these goods.
    std::vector<Ref<Item>> Goods(std::initializer_list<const char*> names) {
        std::vector<Ref<Item>> goods;
        for (const char* name : names)
            goods.push_back(&Template(name));
        return goods;
    }
    /// The goods' names, "(gone)" for one destroyed.
    static std::vector<std::string> NamesOf(std::span<const Ref<Item>> goods) {
        std::vector<std::string> names;
        for (const Ref<Item>& good : goods)
            names.push_back(good ? good->Name() : "(gone)");
        return names;
    }
    /// A copy of a catalogue good in the scene.
    Item& Spawn(const std::string& name, Vector3 position = Vector3(0)) {
        ClonePlacement placement;
        placement.position = position;
        return *Resources::Instantiate(name, placement).GetComponent<Item>();
    }

    ItemsContent content;
    FakeItemsGameData data;
};
