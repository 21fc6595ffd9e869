/*
 * Sets up the world that the counter tests run in: a tables manager wired to the real table
 * templates and a boxes manager, both ready before a test body starts. A test turns resource names
 * into an order with Order, unpacks it with GoodsOf for the table, and hands the same order to the
 * boxes. The goods in an order are the templates' own items, while the pieces on a counter appear
 * later, when the table generates them.
 */
#pragma once

#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Orders/CustomersOrder.h"
#include "Data/Save/GameSaveData.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Items/Item.h"
#include "Items/Support/FakeItemsGameData.h"
#include "Items/Tables/Table.h"
#include "Managers/TablesManager.h"
#include "Managers/TargetBoxesManager.h"
#include "Support/TempStoredSettings.h"
#include "Support/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

/// The shipped catalogue and tables in a world with real physics: a tables manager that knows the sweets, candy
/// shovel, toy pairs, juice, sushi, trash room, sorting, scales and plain counters, and a boxes manager placed in front
/// of the counter as the level scene places it.
class ShopWorld : private TempStoredSettings, public TestWorld {
protected:
    // Both bases and the data member are built before this body runs, so the world exists when the
    // first SceneObject is created.
    ShopWorld() {
        ItemsLibrary& library = *ItemsLibrary::Instance();
        library.BuildRuntimeCache();

        SceneObject& tables = SceneObject::Create("Tables");
        tablesManager = &tables.AddComponent<TablesManager>();
        std::string list;
        std::vector<Object*> templates;
        // The loop needs the settings numbered without gaps from 0 to HorrorBoxPairs; a setting
        // added after that one would get no table here.
        for (int setting = 0; setting <= int(CustomersOrder::TargetSetting::HorrorBoxPairs); ++setting) {
            templates.push_back(
                Resources::Template(TableOf(CustomersOrder::TargetSetting(setting))).GetComponent<Table>());
            list += (setting ? ", " : "") + std::to_string(setting);
        }
        // The numbers in the JSON are positions in templates, so entry n is the table of setting
        // n. A setting without its own case adds BaseTable again, which keeps positions and
        // setting values equal.
        SetFields(*tablesManager, R"({"_tables": [)" + list + "]}", templates);

        SceneObject& place = SceneObject::Create("BoxesPlace");
        // The boxes manager is a child of this place, so moving the place moves the boxes with it.
        place.GetTransform().SetPosition({-1.7f, 6.5f, 0});
        boxesManager = &SceneObject::Create("Boxes", &place.GetTransform()).AddComponent<TargetBoxesManager>();
        SetFields(*boxesManager, R"({"_distanceBetweenBoxes": 0.78})");
    }

    static const char* TableOf(CustomersOrder::TargetSetting setting) {
        switch (setting) {
        case CustomersOrder::TargetSetting::Sweets:
            return "templates/tables/SweetsTable";
        case CustomersOrder::TargetSetting::CandyShovel:
            return "templates/tables/CandyShovelTable";
        case CustomersOrder::TargetSetting::BoxPairs:
            return "templates/tables/BoxPairsTable";
        case CustomersOrder::TargetSetting::HorrorBoxPairs:
            return "templates/tables/HorrorBoxPairsTable";
        case CustomersOrder::TargetSetting::Blender:
            return "templates/tables/JuiceTable";
        case CustomersOrder::TargetSetting::SushiCircle:
            return "templates/tables/SushiCircleTable";
        case CustomersOrder::TargetSetting::TrashRoom:
            return "templates/tables/TrashRoomTable";
        case CustomersOrder::TargetSetting::Sorting:
            return "templates/tables/SortingTable";
        case CustomersOrder::TargetSetting::Scales:
            return "templates/tables/ScalesTable";
        default:
            return "templates/tables/BaseTable";
        }
    }
    // Gives the template's own item, not a clone; the name must lead to a template that has an
    // Item.
    static Item& Good(const std::string& name) { return *Resources::Template(name).GetComponent<Item>(); }
    /// An order part of the kind wanting these catalogue goods, one entry per piece.
    static CustomersOrder Order(CustomersOrder::TargetSetting setting, std::initializer_list<const char*> names,
                                CustomersOrder::SortMode sorting = CustomersOrder::SortMode::OneItemOneBox) {
        return Order(setting, std::vector<const char*>(names), sorting);
    }
    // Repeated names stay separate entries, so Candy, Lollipop, Candy gives three goods. The
    // category is Sweets whatever the setting, sushi included.
    static CustomersOrder Order(CustomersOrder::TargetSetting setting, const std::vector<const char*>& names,
                                CustomersOrder::SortMode sorting = CustomersOrder::SortMode::OneItemOneBox) {
        std::vector<CatalogueGood> goods;
        for (const char* name : names)
            goods.push_back(&Good(name));
        return CustomersOrder(setting, OrdersCategory::Sweets, goods, sorting, std::nullopt);
    }
    // The order must have target items, as the list is dereferenced. The result is a list of its
    // own, so the order may be a temporary.
    static std::vector<Ref<Item>> GoodsOf(const CustomersOrder& order) {
        std::vector<Ref<Item>> goods;
        for (const CatalogueGood& good : *order.TargetItems())
            goods.push_back(good.As<Item>());
        return goods;
    }

    FakeItemsGameData data;
    Ref<TablesManager> tablesManager;
    Ref<TargetBoxesManager> boxesManager;
};
