/*
 * Drives tablesManager through a room, the boxes manager and the drag input, and checks what a
 * loaded counter leaves behind in each of them. InitTable is the entry point throughout: it
 * returns true when it makes a new table and false when it keeps the present one, and the tests
 * read the room's camera, bounds and geometry after it. Boxes and goods are then set up from an
 * order on top of the table. One fixture drags through CounterDragInput, the other through
 * QyInputManager, whose outline and drag plane depend on the loaded table.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Math/Plane.h"
#include "Engine/Math/Ray.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Input/QyInputManager.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Services/IItemDragInput.h"
#include "Items/Tables/Table.h"
#include "MiniGames/Support/CounterDragInput.h"
#include "MiniGames/Support/ShopWorld.h"
#include "Rooms/SingleViewRoom.h"

#include <gtest/gtest.h>

namespace {

using Setting = CustomersOrder::TargetSetting;

class TablesManagerTest : public ShopWorld {
protected:
    // The room has to be handed to tablesManager before the first InitTable, because that call is
    // what binds the room to a table. The 0 in the JSON is the position of the room in the list
    // beside it.
    TablesManagerTest() {
        SceneObject::Create("DragInput").AddComponent<CounterDragInput>();
        room = &SceneObject::Create("Room").AddComponent<SingleViewRoom>();
        SetFields(*tablesManager, R"({"_room": 0})", {room.Get()});
    }

    static std::vector<Ref<TargetBox>> BoxesOf(const Table& table) {
        std::vector<Ref<TargetBox>> boxes;
        for (TargetBox* box : table.Owner().GetComponentsInChildren<TargetBox>(true))
            boxes.push_back(box);
        return boxes;
    }
    /// A table kind whose counter brings a sweet box of its own, in place of the plain counter.
    void UseCounterWithOwnBox() {
        // The clone is switched off because it serves only as the pattern from which tables are
        // made. The box is parented to it, so every table copied from it carries a box that
        // BoxesOf finds among its children.
        SceneObject& counter = Clone(Resources::Template("templates/tables/SweetsTable"));
        counter.SetActive(false);
        ClonePlacement placement;
        placement.parent = &counter.GetTransform();
        Resources::Instantiate("CandyBox", placement);
        SetFields(*tablesManager, R"({"_tables": [0]})", {counter.GetComponent<Table>()});
    }

    Ref<SingleViewRoom> room;
};

TEST_F(TablesManagerTest, KeepsOneTableAndBindsTheRoomToIt) {
    // True means a new table was made. The same setting asked for again below returns false, and
    // the reference taken here must still match.
    EXPECT_TRUE(tablesManager->InitTable(Setting::Sweets, false));
    Ref<Table> table = tablesManager->GetTable();
    EXPECT_EQ(room->GetCamera(), table->GameplayCamera());
    room->CalculateBounds(false);
    EXPECT_TRUE(room->IsBoundsCalculated()) << "the camera's centre and bottom rays land on the counter";

    // The counter is filled and given a second to run before the count is taken, so the second
    // InitTable has real goods it could lose.
    table->InitWith(GoodsOf(Order(Setting::Sweets, {"Candy"})), 0);
    table->GenerateItems({});
    StepSeconds(1);
    const size_t goods = table->Items().size();
    EXPECT_FALSE(tablesManager->InitTable(Setting::Sweets, false));
    EXPECT_EQ(tablesManager->GetTable(), table);
    EXPECT_EQ(table->Items().size(), goods) << "a kept table keeps its goods";

    // Another setting replaces the table. The Step comes before the check so that the old object's
    // removal has taken effect, after which the Ref tests false.
    EXPECT_TRUE(tablesManager->InitTable(Setting::CandyShovel, false));
    Step();
    EXPECT_FALSE(table) << "the previous table is gone";
    EXPECT_FALSE(tablesManager->IsBaseTableLoaded());
}

TEST_F(TablesManagerTest, AKeptTableShowsTheRoomGeometryTheCashBoxHid) {
    tablesManager->InitTable(Setting::Sweets, false);
    room->CalculateBounds(false);
    Transform* hill = room->GetTransform().Find("SlipHill");
    ASSERT_NE(hill, nullptr);
    // Hiding the geometry by hand stands for what the cash box does. The next InitTable returns
    // false, so no new table is made, yet it still has to switch the hill back on.
    room->SetGeometryActive(false);
    EXPECT_FALSE(tablesManager->InitTable(Setting::Sweets, false));
    EXPECT_TRUE(hill->Owner().ActiveSelf());
}

TEST_F(TablesManagerTest, ATableThatBringsItsOwnBoxesIsMadeAnewForTheNextTry) {
    UseCounterWithOwnBox();
    // Two goods of one kind share a box, which is why the loop expects one box with two items left
    // and one target.
    const CustomersOrder order =
        Order(Setting::BaseBoxes, {"Candy", "Candy"}, CustomersOrder::SortMode::ManualBoxesInit);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // The setting is the same on both passes, yet both must return true: a table with its own
        // boxes is not kept. The boxes are collected after this call, since those of the previous
        // attempt belong to the replaced table.
        EXPECT_TRUE(tablesManager->InitTable(Setting::BaseBoxes, false)) << "attempt " << attempt;
        boxesManager->Init(order, false);
        boxesManager->ManualInitBoxes(order, BoxesOf(*tablesManager->GetTable()));
        // A box marked for removal during set-up would be gone after this step, so the Ref below
        // proves that it survived.
        Step();
        ASSERT_EQ(boxesManager->BoxesCount(), 1);
        ASSERT_TRUE(boxesManager->Boxes().front()) << "attempt " << attempt << " lost the table's box";
        EXPECT_EQ(boxesManager->Boxes().front()->ItemsLeft(), 2);
        EXPECT_EQ(boxesManager->TotalTargets(), 1);
    }
}

TEST_F(TablesManagerTest, AdoptingTheSameBoxesAgainKeepsThem) {
    UseCounterWithOwnBox();
    tablesManager->InitTable(Setting::BaseBoxes, false);
    const CustomersOrder order = Order(Setting::BaseBoxes, {"Candy"}, CustomersOrder::SortMode::ManualBoxesInit);
    const std::vector<Ref<TargetBox>> boxes = BoxesOf(*tablesManager->GetTable());
    boxesManager->ManualInitBoxes(order, boxes);
    // The second call receives the very boxes the manager already holds. Clearing the old list
    // without regard to the new one would destroy them, and the Step lets such a removal show.
    boxesManager->ManualInitBoxes(order, boxes);
    Step();
    ASSERT_EQ(boxesManager->BoxesCount(), 1);
    EXPECT_TRUE(boxesManager->Boxes().front());
}

TEST_F(TablesManagerTest, AFakeTableIsSceneryAndBindsNothing) {
    // The second argument marks the table as fake. It counts as loaded, but the room gets no
    // camera, and asking for the same kind as a real table afterwards neither reloads it nor binds
    // the room.
    EXPECT_TRUE(tablesManager->InitTable(Setting::BaseBoxes, true));
    EXPECT_TRUE(tablesManager->IsBaseTableLoaded());
    EXPECT_EQ(room->GetCamera(), nullptr);
    EXPECT_FALSE(tablesManager->InitTable(Setting::BaseBoxes, false)) << "the same kind is not loaded again";
    EXPECT_EQ(room->GetCamera(), nullptr);
}

TEST_F(TablesManagerTest, FourBoxesAndEveryCandyOfTheSweetsCounterAreInItsView) {
    tablesManager->InitTable(Setting::Sweets, false);
    Table& table = *tablesManager->GetTable();
    const CustomersOrder order = Order(Setting::Sweets, {"Candy", "Lollipop", "GummyBear", "ChocolateBar"});
    table.InitWith(GoodsOf(order), 0);
    boxesManager->Init(order, false);
    for (const Ref<TargetBox>& box : boxesManager->Boxes())
        box->PlayAnimateIn();
    table.GenerateItems({});
    // Boxes slide in and goods are generated over time, so positions are measured only once both
    // have had time to settle.
    StepSeconds(2.5);

    const Camera& camera = *table.GameplayCamera();
    // The extremes start reversed, left at the full width and right at 0, so that the first
    // measured point sets both.
    float left = GameScreen::Size().x;
    float right = 0;
    // Each point must lie in front of the camera and inside the screen. It also widens the left
    // and right extremes, which the final check on the spread relies on.
    auto expectInView = [&](Vector3 point, const std::string& what) {
        const Vector3 screen = camera.WorldToScreen(point);
        EXPECT_GT(screen.z, 0) << what;
        EXPECT_GE(screen.x, 0) << what << " at " << screen.x << ", " << screen.y;
        EXPECT_LE(screen.x, GameScreen::Size().x) << what << " at " << screen.x << ", " << screen.y;
        EXPECT_GE(screen.y, 0) << what;
        EXPECT_LE(screen.y, GameScreen::Size().y) << what;
        left = std::min(left, screen.x);
        right = std::max(right, screen.x);
    };
    // The sweet box's model is 1.3 wide and 0.8 tall before the template's scale.
    for (const Ref<TargetBox>& box : boxesManager->Boxes()) {
        // The x scale is applied to all axes, so the template is taken to be scaled evenly. With a
        // scale of 2 the two upper corners lie 1.6 above the box's position and 1.3 to either side
        // along z.
        const float scale = box->GetTransform().LocalScale().x;
        for (float side : {-0.65f, 0.65f})
            expectInView(box->GetTransform().Position() + Vector3(0, 0.8f, side) * scale, "a box");
    }
    for (const Ref<Item>& good : table.Items())
        expectInView(good->GetTransform().Position(), good->Name());
    // A screen 900 wide needs at least 600 between the outermost points.
    EXPECT_GE(right - left, GameScreen::Size().x * 2 / 3) << "the play area fills the screen";
}

/// The shop with the game's own drag input in place of the counter's stand-in.
class TablesManagerInputTest : public ShopWorld {};

TEST_F(TablesManagerInputTest, ALoadedTableBindsTheDragInputToItsRoom) {
    QyInputManager& input = SceneObject::Create("DragInput").AddComponent<QyInputManager>();
    SingleViewRoom& room = SceneObject::Create("Room").AddComponent<SingleViewRoom>();
    SetFields(*tablesManager, R"({"_room": 0})", {&room});
    // Still null after the room was assigned, so the binding seen below comes from InitTable.
    // Nothing here calls CalculateBounds either.
    EXPECT_EQ(input.Room(), nullptr);
    tablesManager->InitTable(Setting::Sweets, false);
    EXPECT_EQ(input.Room(), &room);
    EXPECT_TRUE(room.IsBoundsCalculated()) << "the table wants the room's geometry";
    EXPECT_EQ(input.DragBounds().size(), 4u) << "goods are dragged within the view";
}

TEST_F(TablesManagerInputTest, ATableWithoutMarkersGetsTheBoundsOfAFreshLoadAfterOneWithMarkers) {
    SceneObject::Create("DragInput").AddComponent<QyInputManager>();
    SingleViewRoom& room = SceneObject::Create("Room").AddComponent<SingleViewRoom>();
    SetFields(*tablesManager, R"({"_room": 0})", {&room});
    // Looks the ceiling up on every call, so it reports the height after the latest load.
    auto ceilingHeight = [&] { return room.GetTransform().Find("Ceiling")->Position().y; };

    tablesManager->InitTable(Setting::TrashRoom, false);
    Step();
    // Copied by value, so that the later loads cannot change what the first one is compared with.
    const Corners<Vector3> fresh = room.Points();
    const float freshCeiling = ceilingHeight();

    ASSERT_NE(tablesManager->GetTable(), nullptr);
    tablesManager->InitTable(Setting::BaseBoxes, false);
    // Without a marker on the table in between, the return to the first kind would prove nothing
    // about leftovers.
    ASSERT_NE(tablesManager->GetTable()->TopInputMarkerOverride(), nullptr) << "the plain counter sets its own row";
    Step();
    tablesManager->InitTable(Setting::TrashRoom, false);
    Step();
    const Corners<Vector3>& again = room.Points();
    for (auto [now, before] :
         {std::pair(again.BottomLeft(), fresh.BottomLeft()), std::pair(again.TopLeft(), fresh.TopLeft()),
          std::pair(again.TopRight(), fresh.TopRight()), std::pair(again.BottomRight(), fresh.BottomRight())})
        EXPECT_LT(Distance(now, before), 1e-3f) << now.x << ", " << now.y << ", " << now.z;
    EXPECT_NEAR(ceilingHeight(), freshCeiling, 1e-3f) << "throws meet the same ceiling as on the first visit";
}

TEST_F(TablesManagerInputTest, AGoodCarriedToTheTopOfTheScreenStaysOnTheCounterShortOfItsFarWall) {
    QyInputManager& input = SceneObject::Create("DragInput").AddComponent<QyInputManager>();
    SingleViewRoom& room = SceneObject::Create("Room").AddComponent<SingleViewRoom>();
    SetFields(*tablesManager, R"({"_room": 0})", {&room});
    struct Row {
        Setting setting;
        const char* farWall;
        float dragPlaneHeight; ///< where the kind's level carries its goods
    };
    // A good let go past the far wall falls behind the counter, out of sight and reach, and its box never fills.
    const Row rows[] = {{Setting::BaseBoxes, "BackWall", 7.5f},
                        {Setting::Sorting, "FarRail", 9.0f},
                        {Setting::Scales, "FarRail", 7.5f},
                        {Setting::SushiCircle, "BackWall", 7.5f}};
    for (const Row& row : rows) {
        tablesManager->InitTable(row.setting, false);
        const Table& table = *tablesManager->GetTable();
        // The height of the drag plane decides where a screen ray meets it, so it is set for each
        // row before any ray is cast.
        input.SetDragPlaneShift(row.dragPlaneHeight);
        const Transform& wall = *table.GetTransform().Find(row.farWall);
        // The near face is the wall's centre less half its scaled thickness. A centre at 5, a size
        // of 1 and a scale of 2 give 4. Larger x is farther away, and the held point is turned
        // into the table's space to be compared with it.
        const float wallNearFace =
            wall.LocalPosition().x - wall.Owner().GetComponent<BoxCollider>()->Size().x / 2 * wall.LocalScale().x;
        ASSERT_EQ(input.DragBounds().size(), 4u);
        // The finger pulled up past the top of the outline is held on its top edge, at either end and between.
        const Vector3 topLeft = input.DragBounds()[0];
        // Corners 0 and 3 are the two ends of the top edge, and the loop blends between them at 0,
        // one half and 1.
        const Vector3 topRight = input.DragBounds()[3];
        for (float along : {0.0f, 0.5f, 1.0f}) {
            const Vector3 screen = topLeft + (topRight - topLeft) * along;
            const Ray ray = table.GameplayCamera()->ScreenRay(Vector2(screen));
            const std::optional<float> distance = input.ItemsDragPlane().Raycast(ray);
            // The distance is empty when the ray misses the plane, so the test stops here before
            // it is dereferenced.
            ASSERT_TRUE(distance) << row.farWall;
            const Vector3 held = table.GetTransform().InverseTransformPoint(ray.GetPoint(*distance));
            // The 0.4 keeps a good's position clear of the wall: with a near face at 4, it must
            // stay below 3.6.
            EXPECT_LT(held.x, wallNearFace - 0.4f) << row.farWall << " at " << along;
        }
    }
}

} // namespace
