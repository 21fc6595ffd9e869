#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Items/Tables/Table.h"
#include "MiniGames/Support/CounterDragInput.h"
#include "MiniGames/Support/ShopWorld.h"
#include "Rooms/SingleViewRoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Setting = CustomersOrder::TargetSetting;

constexpr float TableTop = 6.5f;

/// The candy shovel's counter with its room built as the shop builds it: a slippery slip hill under the camera,
/// the two borders and the ceiling. Goods knocked out of the heap by a dragged one fly off in any direction, and
/// one that leaves the view for good can never be put in the box.
class CandyShovelThrowTest : public ShopWorld {
protected:
    CandyShovelThrowTest() {
        SceneObject::Create("DragInput").AddComponent<CounterDragInput>();
        room = &SceneObject::Create("Room").AddComponent<SingleViewRoom>();
        SetFields(*room, R"({"_slipHillMaterialSource": {"friction": 0, "frictionRule": "Least"}})");
        SetFields(*tablesManager, R"({"_room": 0})", {room.Get()});
    }

    /// Where a good shows through the table's camera, and whether it lies on the counter top inside the view.
    static bool InView(const Camera& camera, Vector3 position) {
        const Vector3 screen = camera.WorldToScreen(position);
        return screen.z > 0 && screen.x >= 0 && screen.x <= GameScreen::Width && screen.y >= 0 &&
               screen.y <= GameScreen::Height && position.y > TableTop - 0.2f;
    }

    Ref<SingleViewRoom> room;
};

TEST_F(CandyShovelThrowTest, GoodsThrownHardInEveryDirectionStayInTheView) {
    ASSERT_TRUE(tablesManager->InitTable(Setting::CandyShovel, false));
    Table& table = *tablesManager->GetTable();
    room->CalculateBounds(false);
    ASSERT_TRUE(room->IsBoundsCalculated());
    const Camera& camera = *table.GameplayCamera();

    std::vector<Vector3> directions;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                if (x || y || z)
                    directions.push_back(Normalized(Vector3(x, y * 0.8f, z)));

    for (float speed : {12.0f, 30.0f, 45.0f}) {
        table.InitWith(GoodsOf(Order(Setting::CandyShovel, std::vector<const char*>(30, "GummyBear"))), 0);
        table.GenerateItems({});
        StepSeconds(4);
        std::vector<Ref<Item>> goods = table.Items();
        ASSERT_FALSE(goods.empty());
        for (size_t i = 0; i < goods.size(); ++i)
            if (Rigidbody* body = goods[i]->GetRigidbody())
                body->SetVelocity(directions[i % directions.size()] * speed);
        StepSeconds(5);
        for (size_t i = 0; i < goods.size(); ++i) {
            const Item* good = goods[i].Get();
            ASSERT_NE(good, nullptr);
            const Vector3 at = good->GetTransform().Position();
            if (!InView(camera, at)) {
                const Vector3 thrown = directions[i % directions.size()];
                ADD_FAILURE() << good->Owner().Name() << " thrown at " << speed << " along (" << thrown.x << ", "
                              << thrown.y << ", " << thrown.z << ") came to (" << at.x << ", " << at.y << ", " << at.z
                              << "), out of the view";
            }
        }
        table.DestroyAllItems();
        Step();
    }
}

} // namespace
