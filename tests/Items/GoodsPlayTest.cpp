#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/ItemsGameData.h"
#include "Data/Orders/CustomersOrder.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Content/Resources.h"
#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Math/Random.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/TempFolder.h"
#include "Framework/DesignerReference.h"
#include "Input/QyInputManager.h"
#include "Input/Support/TestRoom.h"
#include "Items/Actions/ExtendedCollectAction.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/InputModules/DragWithinRoomModule.h"
#include "Items/InputModules/SimpleTapModule.h"
#include "Items/Item.h"
#include "Items/Tables/SeparatedGeneratorsTable.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;

/// A copy of the shipped content with the test box and counter added, so that goods, catalogue and settings are
/// read exactly as the game reads them. Made before the world, so the first resource read finds it.
class ShippedContentWithFixtures {
protected:
    ShippedContentWithFixtures() {
        const fs::path fixtures = fs::path(__FILE__).parent_path() / "fixtures" / "templates";
        fs::copy(std::getenv("QUILLORY_CONTENT"), contentFolder.Path(), fs::copy_options::recursive);
        const fs::path own = contentFolder.Path() / "templates" / "tests";
        fs::create_directories(own);
        fs::copy_file(fixtures / "items" / "GoodsBox.json", own / "GoodsBox.json");
        fs::copy_file(fixtures / "tables" / "TwoGoodsCounter.json", own / "TwoGoodsCounter.json");
        content.emplace("QUILLORY_CONTENT", contentFolder.Path().string());
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(dataFolder.Path()));
    }
    ~ShippedContentWithFixtures() { StoredSettings::SetCurrent(nullptr); }

    TempFolder contentFolder;
    TempFolder dataFolder;
    std::optional<ScopedEnvironment> content;
};

/// A level set out as the game sets it out: the shipped game camera over a counter at the tables' height, the real
/// drag input bound to a room, the saved state and catalogue behind the goods, and a box for the order.
class GoodsPlayTest : public ShippedContentWithFixtures, public TestWorld {
protected:
    GoodsPlayTest() {
        Random::Seed(11);
        ItemsGameData::Install();
        ItemsLibrary::Instance()->BuildRuntimeCache();
        Controls::Install(world);
        SceneObject::Create("Events").AddComponent<PointerInput>();
        camera = Resources::Instantiate("GameCamera").GetComponent<Camera>();
        manager = &SceneObject::Create("DragInput").AddComponent<QyInputManager>();
        TestRoom& room = SceneObject::Create("Room").AddComponent<TestRoom>();
        room.camera = camera;
        const float y = manager->DragPlaneShift();
        room.limits = {Vector3(-3, y, 4), Vector3(3, y, 4), Vector3(3, y, -4), Vector3(-3, y, -4)};
        manager->InitWith(room, true);
    }

    void UseInput(const char* mode) {
        ASSERT_EQ(FromJson(*GameSettings::Instance(), fmt::format(R"({{"_inputModuleType": "{}"}})", mode)), "");
    }
    /// The counter with its goods set out for an order of one apple, and the box that wants it.
    void SetOut(bool tapBox) {
        table = Resources::Instantiate("TwoGoodsCounter").GetComponent<SeparatedGeneratorsTable>();
        ClonePlacement placement;
        placement.position = Vector3(-1.3f, 6.5f, 0);
        SceneObject& boxObject = Resources::Instantiate("templates/tests/GoodsBox", placement);
        box = boxObject.GetComponent<TargetBox>();
        if (tapBox)
            SetFields(*box, R"({"_autoCatchItems": true})");
        const std::vector<CatalogueGood> wanted{ItemsLibrary::Instance()->GetItem(AppleId())};
        box->InitWith(CustomersOrder(CustomersOrder::TargetSetting::BaseBoxes, OrdersCategory::Sorting, wanted,
                                     CustomersOrder::SortMode::OneItemOneBox, std::nullopt));
        box->TargetCompleted.Add(box.Get(), [this] { ++completions; });

        const std::vector<Ref<Item>> targets{ItemsLibrary::ItemOf(wanted[0])};
        table->InitWith(targets, 1);
        bool generated = false;
        table->GenerateItems(Callback<>(&table->Owner(), [&generated] { generated = true; }));
        StepSeconds(2);
        ASSERT_TRUE(generated);
        if (table->IsTapInputActive())
            for (const Ref<Item>& good : table->Items())
                UseTapOn(*good);
        StepSeconds(0.5);
    }
    /// What the level does to each good when it is played by taps: the good no longer follows the finger, and a
    /// tap sends it flying to the box.
    void UseTapOn(Item& good) {
        if (DragWithinRoomModule* drag = good.TryGetModule<DragWithinRoomModule>())
            world.DestroyImmediate(*drag);
        SimpleTapModule& tap = good.GetRequiredModule<SimpleTapModule>();
        tap.SetAcceptDragAttempt(true);
        tap.Statement = [](Item&) { return true; };
        ExtendedCollectAction& collect = good.GetRequiredModule<ExtendedCollectAction>();
        collect.BindContainer(box.Get());
        tap.SetAction(&collect);
    }

    static Guid AppleId() { return Resources::Template("Apple").GetComponent<Item>()->Id(); }
    Item& Wanted() { return Find(true); }
    Item& Wrong() { return Find(false); }
    Item& Find(bool apple) {
        for (const Ref<Item>& good : table->Items())
            if ((good->Id() == AppleId()) == apple)
                return *good;
        throw std::logic_error("the counter lacks a good");
    }

    Vector2 ScreenOf(Vector3 point) const { return Vector2(camera->WorldToScreen(point)); }
    Vector3 PositionOf(const Item& good) const { return good.GetTransform().Position(); }
    /// A shipped good's origin is at its bottom; a finger goes for the middle of it.
    Vector3 CentreOf(const Item& good) const { return PositionOf(good) + Vector3(0, 0.2f, 0); }
    Vector3 OverBox() const { return box->GetTransform().Position() + Vector3(0, 1.5f, 0); }
    /// Carries a good from one point to another and, as a player does, lifts the finger once the good has caught up.
    void DragFinger(Vector3 from, Vector3 to, int steps = 20) {
        int id = finger.Press(ScreenOf(from));
        Step();
        for (int i = 1; i <= steps; ++i) {
            finger.Move(id, ScreenOf(glm::mix(from, to, float(i) / float(steps))));
            Step();
        }
        StepSeconds(0.3);
        finger.Release(id);
        Step();
    }
    void Tap(Vector3 at) {
        int id = finger.Press(ScreenOf(at));
        Step();
        finger.Release(id);
        Step();
    }
    bool InsideBox(const Item& good) const {
        const Vector3 offset = PositionOf(good) - box->GetTransform().Position();
        return std::abs(offset.x) < 0.6f && std::abs(offset.z) < 0.6f && offset.y < 0.8f;
    }

    Ref<Camera> camera;
    Ref<QyInputManager> manager;
    Ref<SeparatedGeneratorsTable> table;
    Ref<TargetBox> box;
    SyntheticInput finger;
    int completions = 0;
};

TEST_F(GoodsPlayTest, AFingerDragsTheWantedGoodIntoTheBoxAndTheWrongOneIsThrownOut) {
    UseInput("Drag");
    SetOut(false);
    ASSERT_TRUE(table->IsDragInputActive());
    Item& wrong = Wrong();
    Item& apple = Wanted();
    EXPECT_TRUE(apple.IsModuleExists<DragWithinRoomModule>());
    EXPECT_LT(std::abs(PositionOf(apple).y - 6.5f), 0.6f) << "lying on the counter";

    DragFinger(CentreOf(wrong), OverBox());
    StepSeconds(1.5);
    EXPECT_FALSE(wrong.IsCollected());
    EXPECT_FALSE(InsideBox(wrong)) << "thrown back out over the wall";
    EXPECT_EQ(box->ItemsLeft(), 1);

    DragFinger(CentreOf(apple), OverBox());
    StepSeconds(1.5);
    EXPECT_TRUE(apple.IsCollected());
    EXPECT_TRUE(InsideBox(apple));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box->ItemsLeft(), 0);
    EXPECT_FALSE(box->Enabled()) << "a complete box switches itself off";
}

TEST_F(GoodsPlayTest, InTapModeATappedGoodFliesIntoTheBox) {
    UseInput("Tap");
    SetOut(true);
    ASSERT_TRUE(table->IsTapInputActive());
    Item& apple = Wanted();
    EXPECT_FALSE(apple.IsModuleExists<DragWithinRoomModule>());

    Tap(CentreOf(apple));
    StepSeconds(1.5);
    EXPECT_TRUE(apple.IsCollected());
    EXPECT_TRUE(InsideBox(apple));
    EXPECT_EQ(completions, 1);
}

} // namespace
