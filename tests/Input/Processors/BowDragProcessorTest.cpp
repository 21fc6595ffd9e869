/*
 * Checks the slingshot drag: pulling an item back draws a predicted flight path, and letting go
 * launches the item the opposite way. The fixture makes the bow the manager's active processor,
 * gives it a table object to carry the line and adds the floor to the simulation used for the
 * prediction. While the bow is active it takes over physics stepping, and it hands that back when
 * another processor is chosen. A second fixture checks the line's look on a processor created
 * without the manager.
 */
#include "Input/Processors/BowDragProcessor.h"
#include "Engine/Content/Resources.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/LineDrawer.h"
#include "Engine/Rendering/Material.h"
#include "Input/Support/DragTable.h"
#include "Items/InputModules/SimpleDragModule.h"

namespace {

class BowDragProcessorTest : public DragTable {
protected:
    BowDragProcessorTest() {
        manager->SetGrabAnchor(0);
        bow = dynamic_cast<BowDragProcessor*>(&manager->SetActiveProcessor(QyInputManager::Processor::Bow));
        table = &SceneObject::Create("Table");
        bow->SetLineRenderer(*table);
        // The prediction knows only the objects added here; without the floor the previewed item
        // would have nothing to land on.
        bow->AddObjectsToSimulation({world.FindObject("Floor")});
    }

    BowDragProcessor* bow = nullptr;
    Ref<SceneObject> table;
};

TEST_F(BowDragProcessorTest, APullBackPreviewsTheFlightAndTheReleaseFliesItTheOtherWay) {
    ASSERT_NE(bow, nullptr);
    EXPECT_FALSE(Physics::AutoSimulation()) << "the bow steps the table itself";
    Item& apple = Spawn("Apple", {0, RestHeight, 0});
    apple.Owner().AddComponent<SimpleDragModule>();
    StepSeconds(0.5);
    EXPECT_NEAR(PositionOf(apple).y, RestHeight, 0.02f) << "the table still falls and rests";
    const Vector3 start = PositionOf(apple);

    // Pulls 0.3 units towards -z in five moves and keeps the finger down, so the preview can be
    // inspected before the release.
    int id = DragFinger(start, start + Vector3(0, 0, -0.3f), 5);
    EXPECT_LT(Distance(PositionOf(apple), start), 0.01f) << "the good itself stays put";
    LineDrawer& line = *table->GetComponent<LineDrawer>();
    EXPECT_TRUE(line.Component::Enabled());
    ASSERT_EQ(line.Points().size(), size_t(BowDragProcessor::Iterations));
    // A copy, because the path is compared with the landing place after the line has been switched
    // off.
    const std::vector<Vector3> path = line.Points();
    EXPECT_GT(path.back().z, start.z + 1) << "the preview flies away from the pull";
    EXPECT_NEAR(path.back().y, RestHeight, 0.05f) << "and lands on the copied floor";

    finger.Release(id);
    Step();
    EXPECT_FALSE(line.Component::Enabled());
    StepSeconds(1.2);
    EXPECT_LT(Distance(PositionOf(apple), path.back()), 0.3f) << "the shot lands where the preview did";

    // Leaving the bow removes its line component and the prediction scene. The reference named
    // line is therefore not used again, and the component is looked up afresh.
    manager->SetActiveProcessor(QyInputManager::Processor::TouchPoint);
    Step();
    EXPECT_TRUE(Physics::AutoSimulation());
    EXPECT_EQ(table->GetComponent<LineDrawer>(), nullptr);
    EXPECT_EQ(world.FindScene("Prediction"), nullptr);
}

TEST_F(BowDragProcessorTest, ASecondGrabBeforeTheReleaseChangesNothing) {
    Item& apple = Spawn("Apple", {0, RestHeight, 0});
    Item& pear = Spawn("Pear", {0, RestHeight, 2});
    StepSeconds(0.3);
    manager->Grab(BodyOf(apple), PositionOf(apple), PositionOf(apple), true);
    manager->Grab(BodyOf(pear), PositionOf(pear), PositionOf(pear), true);
    // A pull of one unit towards -z gives exactly ThrowForce towards +z. Measured from the pear at
    // z = 2, the pull would be three units long.
    const Vector3 force = bow->GetForce(PositionOf(apple) + Vector3(0, 0, -1));
    EXPECT_LT(Distance(force, Vector3(0, 0, BowDragProcessor::ThrowForce)), 1e-3f) << "measured from the first good";
    manager->Move(PositionOf(apple) + Vector3(0, 0, -0.2f));
    manager->Free();
    StepSeconds(0.5);
    EXPECT_GT(PositionOf(apple).z, 0.1f) << "the first good was launched";
    EXPECT_NEAR(PositionOf(pear).z, 2, 0.01f);
}

} // namespace

namespace {

class BowLineTest : public TestWorld {};

TEST_F(BowLineTest, TheAimingLineIsAThinUnshadowedRibbonOfTheGamesLineMaterial) {
    SceneObject& table = SceneObject::Create("Table");
    BowDragProcessor bow;
    bow.SetLineRenderer(table);
    const LineDrawer& line = *table.GetComponent<LineDrawer>();
    EXPECT_EQ(bow.GetLineRenderer(), &line);
    EXPECT_EQ(line.Points().size(), size_t(BowDragProcessor::Iterations));
    EXPECT_EQ(line.StartWidth(), 0.15f);
    EXPECT_EQ(line.EndWidth(), 0.15f);
    EXPECT_FALSE(line.CastsShadows());
    EXPECT_FALSE(line.ReceivesShadows());
    ASSERT_TRUE(line.SharedMaterial());
    // Compares addresses, so the line has to share the loaded material and not hold a copy of it.
    EXPECT_EQ(line.SharedMaterial().Get(), Resources::Load<Material>("BowLineMaterial"));
}

} // namespace
