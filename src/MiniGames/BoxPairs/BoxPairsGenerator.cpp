/*
 * Turns a list of goods into twice as many boxes, spread at random over a two-row grid. InitWith
 * takes the goods and starts a fresh output list; GenerateItems then builds the anchors and has
 * CreateContainer make, place and announce one box at a time.
 */
#include "MiniGames/BoxPairs/BoxPairsGenerator.h"

#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "MiniGames/BoxPairs/BoxPairsContainer.h"
#include "Utilities/Extensions/ArrayExtensions.h"

#include <stdexcept>

REGISTER_COMPONENT(BoxPairsGenerator, ItemsGenerator);

void BoxPairsGenerator::Describe(Fields<BoxPairsGenerator>& fields) {
    fields.Add("_containerTemplate", &BoxPairsGenerator::_containerTemplate);
    fields.Add("_gridCellSize", &BoxPairsGenerator::_gridCellSize);
}

void BoxPairsGenerator::InitWith(std::span<const Ref<Item>> targetItems, int) {
    ItemsGenerator::InitWith(targetItems, 0);
    GeneratedItems.emplace();
    GeneratedItems->reserve(targetItems.size() * 2);
}

void BoxPairsGenerator::GenerateItems(Callback<> callback) {
    if (ItemsToGenerate) {
        // The loop runs over a copy, so an ItemGenerated handler that changes ItemsToGenerate
        // cannot invalidate it.
        const std::vector<Ref<Item>> goods = *ItemsToGenerate;
        const int count = int(goods.size());
        std::vector<Vector3> anchors;
        anchors.reserve(size_t(count) * 2);
        for (int i = 0; i < count; ++i) {
            // Centres the columns on zero: three goods give columns -1, 0 and 1, so with 1.2 by
            // 1.2 cells the boxes sit at x -1.2, 0 or 1.2 and z 0.6 or -0.6.
            const float column = float(i) - float(count - 1) * 0.5f;
            anchors.emplace_back(column * _gridCellSize.y, 0, _gridCellSize.x * 0.5f);
            anchors.emplace_back(column * _gridCellSize.y, 0, -_gridCellSize.x * 0.5f);
        }
        Quib::Extensions::Shuffle(anchors);
        for (const Ref<Item>& good : goods)
            for (int copy = 0; copy < 2; ++copy) {
                const int index = Random::Shared().Range(0, int(anchors.size()));
                const Vector3 anchor = anchors[size_t(index)];
                // A used anchor is dropped so that no two boxes share a place. With two anchors
                // per good the list cannot run out early.
                anchors.erase(anchors.begin() + index);
                if (Item* live = good.Get())
                    CreateContainer(*live, anchor.z <= 0 ? 1 : 0, anchor);
            }
    }
    if (callback)
        callback();
}

BoxPairsContainer& BoxPairsGenerator::CreateContainer(Item& targetItem, int side, Vector3 anchor) {
    if (!_containerTemplate)
        throw std::logic_error("BoxPairsGenerator: the pair box template is not set");
    ClonePlacement placement;
    placement.parent = &GetTransform();
    BoxPairsContainer& container = World::Current().Clone(*_containerTemplate, placement);
    container.Init(targetItem, side);
    container.GetTransform().SetLocalPosition(anchor);
    Item& box = *container.GetItem();
    // The box is added before it is announced, and it is the box, not the good inside, that counts
    // as generated.
    AddGeneratedItem(box);
    InvokeItemGenerated(box);
    return container;
}
