/*
 * Checks the shipped box templates one after another: each is instantiated at table height, and
 * its colliders are sorted into triggers, which notice goods, and solid walls, which hold them.
 * The boxes are not destroyed between rows, but each check reads only the children of its own box.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Items/Boxes/TargetBox.h"
#include "MiniGames/CashBox/CashTargetBox.h"
#include "MiniGames/Support/ShopWorld.h"

#include <gtest/gtest.h>

namespace {

class ShippedBoxesTest : public ShopWorld {};

TEST_F(ShippedBoxesTest, EveryBoxIsHollowWithATriggerOnItsOwnLayerAndCatchesTappedGoods) {
    struct Row {
        const char* name;
        float triggerTop; ///< at least, above the box's floor at the table's height of 6.5
        bool catches;
    };
    const Row rows[] = {
        {"templates/boxes/CandyBox", 1.5f, true}, {"templates/boxes/ShovelBox", 1.5f, true},
        {"templates/boxes/CandiesBox", 0, false}, {"templates/boxes/Bag", 0, false},
        {"templates/boxes/Blender", 1.5f, false},
    };
    for (const Row& row : rows) {
        ClonePlacement placement;
        placement.position = Vector3(0, 6.5f, 0);
        SceneObject& object = Resources::Instantiate(row.name, placement);
        // The base type is enough here, so templates with different box components can share one
        // table of rows.
        const BaseBox& box = *object.GetComponent<BaseBox>();
        EXPECT_GT(box.CollectiblesScale(), 0) << row.name;
        EXPECT_EQ(box.AutoCatchItems(), row.catches) << row.name;
        int triggers = 0;
        int walls = 0;
        for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
            if (!collider->IsTrigger()) {
                ++walls;
                continue;
            }
            ++triggers;
            EXPECT_EQ(collider->Owner().Layer(), 11) << row.name;
            // A row of 1.5 needs a trigger reaching up to 8 in world height; a row of 0 asks only
            // that it reaches the floor's height of 6.5.
            EXPECT_GE(collider->WorldBounds().second.y, 6.5f + row.triggerTop) << row.name;
        }
        EXPECT_EQ(triggers, 1) << row.name;
        EXPECT_GE(walls, 5) << row.name << " needs a floor and four walls";
    }
}

} // namespace
