#include "Engine/Scene/Transform.h"
#include "Items/Tables/Table.h"
#include "MiniGames/Support/ShopWorld.h"

#include <gtest/gtest.h>

namespace {

using Setting = CustomersOrder::TargetSetting;

/// The counters whose goods lie in front of the boxes. The shop sets the boxes 3.3 units from the tables towards
/// the seller, so a good that comes to rest between the tables' keeper and them lies behind a box's far wall,
/// where nobody sees it or reaches it.
class CounterKeeperTest : public ShopWorld {
protected:
    static constexpr float KeeperFootX = -1.45f;
    static constexpr float BoxesFarWallX = -2.3f;
};

TEST_F(CounterKeeperTest, ACandyFlungBetweenTheKeeperAndTheBoxesSlidesBackIntoView) {
    for (Setting setting : {Setting::BaseBoxes, Setting::Sweets, Setting::CandyShovel}) {
        tablesManager->InitTable(setting, false);
        Step();
        for (float z : {-2.5f, 0.0f, 1.5f}) {
            ClonePlacement overGap;
            overGap.position = Vector3((KeeperFootX + BoxesFarWallX) / 2, 7.9f, z);
            Item& cane = *Resources::Instantiate("templates/items/CandyCane", overGap).GetComponent<Item>();
            cane.GetTransform().SetLocalScale(Vector3(1));
            StepSeconds(3);
            const Vector3 rest = cane.GetTransform().Position();
            EXPECT_GT(rest.x, KeeperFootX) << "on the table of setting " << int(setting) << ", dropped at z " << z
                                           << ", it rests at x " << rest.x << ", behind the boxes";
            Destroy(cane.Owner());
        }
    }
}

} // namespace
