#pragma once

#include "Data/Save/GameSaveData.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/Transform.h"
#include "MiniGames/Donuts/DonutGenerator.h"
#include "MiniGames/Donuts/DonutLevel.h"
#include "MiniGames/Donuts/DonutTable.h"
#include "MiniGames/Donuts/DonutTapModule.h"
#include "MiniGames/Donuts/DonutTargets.h"
#include "MiniGames/LevelSetting.h"
#include "MiniGames/Support/ShopWorld.h"

#include <memory>
#include <string>
#include <vector>

/// The shop with a shipped donut counter dealt an order as the level flow deals it, and taps on its bolts.
class DonutTableWorld : public ShopWorld {
protected:
    DonutTableWorld() {
        boxesManager->AllTargetsCompleted.Add(&*tablesManager, [this] { ++completions; });
    }

    /// Draws the coming donut table as an order of the given stage of progress does.
    using Setting = CustomersOrder::TargetSetting;
    using Stacks = std::vector<std::vector<int>>;
    static constexpr const char* Donuts[] = {"StrawberryDonut", "ChocolateDonut", "VanillaDonut", "MintDonut",
                                             "LemonDonut"};

    static DonutsTableSetting DrawTable(int played) {
        GameSaveData::Instance().SetDonutsPlayedCount(played);
        DonutLevel::CreateCurrentConfig();
        return DonutLevel::Settings();
    }
    /// An order of the drawn table: its kinds, three of each, or four on four bolts.
    static std::vector<Ref<Item>> OrderGoods(const DonutsTableSetting& table) {
        const int perKind = table.TargetsCount == 4 ? 4 : 3;
        std::vector<Ref<Item>> goods;
        for (int kind = 0; kind < table.DonutsVariantCount; ++kind)
            for (int piece = 0; piece < perKind; ++piece)
                goods.push_back(&Good(std::string("templates/items/") + Donuts[kind]));
        return goods;
    }
    /// The shipped counter, dealt the goods and given its box, as the level flow sets it out.
    DonutTable& Deal(const char* name, Setting setting, const std::vector<Ref<Item>>& goods) {
        SceneObject& counter = Clone(Resources::Template(name));
        table = counter.GetComponent<DonutTable>();
        std::vector<CatalogueGood> listed;
        for (const Ref<Item>& good : goods)
            listed.push_back(good.Get());
        order = CustomersOrder(setting, OrdersCategory::Donuts, listed, CustomersOrder::SortMode::ManualBoxesInit,
                               std::nullopt);
        level = LevelSetting::GetFor(setting);
        table->InitWith(goods, 0);
        boxesManager->ManualInitBoxes(order, table->CustomBoxes());
        level->PrepareLevelToStart(*table, boxesManager->Boxes());
        table->GenerateItems({});
        StepSeconds(2);
        return *table;
    }
    DonutTargets& Layout() { return *table->GetDonutGenerator()->CurrentTarget(); }
    Transform& Bolt(int index) { return *Layout().Targets()[size_t(index)]; }
    /// The stacks by kind, numbered in the order the kinds first appear in the order.
    Stacks Kinds() {
        std::vector<Guid> kinds;
        Stacks stacks;
        for (size_t bolt = 0; bolt < Layout().Targets().size(); ++bolt) {
            stacks.emplace_back();
            for (const Ref<Item>& donut : Layout().DonutsOn(bolt)) {
                auto found = std::ranges::find(kinds, donut->Id());
                if (found == kinds.end())
                    found = kinds.insert(kinds.end(), donut->Id());
                stacks.back().push_back(int(found - kinds.begin()));
            }
        }
        return stacks;
    }
    /// Taps the bolt the way its tap module is run by a tap on it.
    void Tap(int bolt) {
        Bolt(bolt).Owner().GetComponent<DonutTapModule>()->DoThing();
        Step(2);
    }

    std::unique_ptr<BaseLevel> level;
    CustomersOrder order;
    Ref<DonutTable> table;
    int completions = 0;
};
