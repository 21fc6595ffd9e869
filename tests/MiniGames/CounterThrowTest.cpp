#include "Data/Settings/GameSettings.h"
#include "Engine/Content/Resources.h"
#include "Engine/Math/Ray.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Input/Processors/BaseHardDragProcessor.h"
#include "Input/QyInputManager.h"
#include "Items/Item.h"
#include "Items/Tables/Table.h"
#include "MiniGames/LevelSetting.h"
#include "MiniGames/Support/ShopWorld.h"
#include "Rooms/SingleViewRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

namespace {

using Setting = CustomersOrder::TargetSetting;

/// Each counter whose goods a finger drags and lets go, with the shop's drag input and room around it.
class CounterThrowTest : public ShopWorld {
protected:
    CounterThrowTest() {
        EXPECT_EQ(FromJson(*GameSettings::Instance(), R"({"_inputModuleType": "Drag"})"), "");
        input = &SceneObject::Create("DragInput").AddComponent<QyInputManager>();
        room = &SceneObject::Create("Room").AddComponent<SingleViewRoom>();
        SetFields(*tablesManager, R"({"_room": 0})", {room.Get()});
    }

    /// Where the finger can hold a good: the outline's corners and the middles of its edges, on the drag plane,
    /// lifted by the grab anchor as a held good's origin is.
    std::vector<Vector3> HoldingPoints(const Table& table) {
        std::vector<Vector3> points;
        const std::span<const Vector3> outline = input->DragBounds();
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vector3 next = outline[(i + 1) % outline.size()];
            for (Vector3 screen : {outline[i], (outline[i] + next) * 0.5f}) {
                const Ray ray = table.GameplayCamera()->ScreenRay(Vector2(screen));
                if (const std::optional<float> distance = input->ItemsDragPlane().Raycast(ray))
                    points.push_back(ray.GetPoint(*distance) + Vector3(0, input->GrabAnchor(), 0));
            }
        }
        return points;
    }

    /// The fastest a let-go good can leave the finger: its last steps' motion, which cannot be longer than the
    /// widest span of the outline, spread over those steps and turned into the throw's push.
    static float FastestThrow(const std::vector<Vector3>& points) {
        float span = 0;
        for (const Vector3& a : points)
            for (const Vector3& b : points)
                span = std::max(span, Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z)));
        return span / float(BaseHardDragProcessor::HistoryLength) * BaseHardDragProcessor::ThrowForce /
               Item::DefaultMass;
    }

    /// Whether the good lies on the counter top with some of it on the screen, where a finger can still take it.
    static bool OnTheCounterInView(const Table& table, const Item& good) {
        const auto [low, high] = good.Owner().GetComponentInChildren<Collider>()->WorldBounds();
        if (good.GetTransform().Position().y < table.Surface()->WorldBounds().second.y - 0.2f)
            return false;
        for (float x : {low.x, high.x})
            for (float y : {low.y, high.y})
                for (float z : {low.z, high.z}) {
                    const Vector3 screen = table.GameplayCamera()->WorldToScreen(Vector3(x, y, z));
                    if (screen.z > 0 && screen.x >= 0 && screen.x <= GameScreen::Width && screen.y >= 0 &&
                        screen.y <= GameScreen::Height)
                        return true;
                }
        return false;
    }

    /// The speed a good leaves the finger at when flicked from one holding point to another and let go after so
    /// many frames, the fastest over the frames that the throw remembers.
    float Flicked(Vector3 from, Vector3 to) {
        float fastest = 0;
        for (int frames = 1; frames <= BaseHardDragProcessor::HistoryLength + 1; ++frames) {
            ClonePlacement placement;
            placement.position = from;
            Item& good = *Resources::Instantiate("Apple", placement).GetComponent<Item>();
            Step();
            input->Grab(*good.GetRigidbody(), from, from, true);
            input->Move(to - Vector3(0, input->GrabAnchor(), 0));
            Step(frames);
            input->Free();
            Step();
            const Vector3 velocity = good.GetRigidbody()->Velocity();
            fastest = std::max(fastest, Magnitude(Vector3(velocity.x, 0, velocity.z)));
            Destroy(good.Owner());
            Step();
        }
        return fastest;
    }

    Ref<QyInputManager> input;
    Ref<SingleViewRoom> room;
};

TEST_F(CounterThrowTest, AGoodThrownAsHardAsAFingerCanTowardsTheFarWallOrASideStaysOnTheCounter) {
    // A good that leaves the counter falls out of reach, and the box that wants it never fills.
    const Setting kinds[] = {Setting::BaseBoxes, Setting::Sweets,      Setting::CandyShovel,
                             Setting::Blender,   Setting::SushiCircle, Setting::Scales};
    // Along the table: away from the camera, to either side, and between.
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 1}, {1, 0, -1}};
    for (Setting kind : kinds) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind));
        // As a visit starts: the input back to its defaults, the level's own settings, then the table bound.
        input->ResetToDefaults();
        LevelSetting::GetFor(kind)->PrepareInput();
        ASSERT_TRUE(tablesManager->InitTable(kind, false));
        Table& table = *tablesManager->GetTable();
        Step();
        ASSERT_EQ(input->DragBounds().size(), 4u);
        const std::vector<Vector3> points = HoldingPoints(table);
        ASSERT_EQ(points.size(), 8u);
        const float speed = FastestThrow(points);
        const float flicked = Flicked(points[0], points[4]);
        EXPECT_LE(flicked, speed * 1.01f) << "a flick across the outline throws harder than the fastest throw";
        EXPECT_GT(flicked, speed * 0.7f) << "the fastest throw is far beyond what a flick gives";
        for (const char* name : {"GummyBear", "Apple"}) {
            for (Vector3 along : directions) {
                const Vector3 direction = Normalized(table.GetTransform().TransformDirection(along));
                std::vector<Ref<Item>> goods;
                for (const Vector3& point : points) {
                    ClonePlacement placement;
                    placement.position = point;
                    Item& good = *Resources::Instantiate(name, placement).GetComponent<Item>();
                    good.GetTransform().SetLocalScale(Vector3(1));
                    goods.push_back(&good);
                }
                Step();
                for (const Ref<Item>& good : goods)
                    good->GetRigidbody()->SetVelocity(direction * speed);
                StepSeconds(2.5);
                for (size_t i = 0; i < goods.size(); ++i) {
                    const Vector3 at = goods[i]->GetTransform().Position();
                    EXPECT_TRUE(OnTheCounterInView(table, *goods[i]))
                        << name << " let go at (" << points[i].x << ", " << points[i].y << ", " << points[i].z
                        << ") and thrown at " << speed << " along (" << along.x << ", " << along.z << ") came to ("
                        << at.x << ", " << at.y << ", " << at.z << "), on the screen at ("
                        << table.GameplayCamera()->WorldToScreen(at).x << ", "
                        << table.GameplayCamera()->WorldToScreen(at).y << ")";
                    Destroy(goods[i]->Owner());
                }
                Step();
            }
        }
    }
}

} // namespace
