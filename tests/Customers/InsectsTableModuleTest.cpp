/*
 * Tests how a table module spawns insects: into which area, at which spawn point and of which
 * kind. The fixture builds an object with two areas, and Module makes a new table wired to them
 * through JSON references. The kind depends on the saved override and the spider setting, both
 * shared instances, so tests of the kind set them before making a table. Random results are
 * checked through bounds or repetition.
 */
#include "Customers/InsectsTableModule.h"

#include "Customers/Insect.h"
#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/DesignerReference.h"
#include "Support/TempStoredSettings.h"
#include "Support/TestWorld.h"
#include "Utilities/Components/Area.h"

#include <string>
#include <vector>

namespace {

using InsectType = InsectsTableModule::InsectType;

/// A table with two insect areas on one object, the shipped cockroach and spider, and spawn points as asked.
class InsectsTableModuleTest : private TempStoredSettings, public TestWorld {
protected:
    // Both areas sit on one object, so the module's single area reference must yield two. The
    // first covers x from -1.2 to -0.8 and z from -0.2 to 0.2, the second x from 0.8 to 1.2 and z
    // from 1.8 to 2.2.
    InsectsTableModuleTest() {
        SceneObject& areas = SceneObject::Create("Areas");
        first = &areas.AddComponent<Area>();
        first->SetBox({-1, 0, 0}, {0.4f, 0, 0.4f});
        second = &areas.AddComponent<Area>();
        second->SetBox({1, 0, 2}, {0.4f, 0, 0.4f});
        areaObject = &areas;
    }

    InsectsTableModule& Module(std::vector<Vector3> spawnPoints = {}) {
        SceneObject& table = SceneObject::Create("Table");
        // The table stays inactive until its fields are filled, so that the module does not wake
        // up with empty references.
        table.SetActive(false);
        InsectsTableModule& module = table.AddComponent<InsectsTableModule>();
        // The JSON below names these by index: 0 for the areas, 1 and 2 for the templates.
        // Reordering them would swap the kinds.
        std::vector<Object*> refs = {areaObject.Get(), Template("Cockroach"), Template("Spider")};
        std::string points;
        for (Vector3 at : spawnPoints) {
            SceneObject& point = SceneObject::Create("SpawnPoint");
            point.GetTransform().SetPosition(at);
            // The index is taken before the point is pushed, so it is the slot the point is about
            // to get. Two spawn points give "3, 4".
            points += (points.empty() ? "" : ", ") + std::to_string(refs.size());
            refs.push_back(&point.GetTransform());
        }
        SetFields(module, R"({"_areaObjects": [0], "_cockroach": 1, "_spider": 2, "_spawnPoints": [)" + points + "]}",
                  refs);
        table.SetActive(true);
        return module;
    }
    static Insect* Template(const char* name) {
        return Resources::Template(std::string("templates/insects/") + name).GetComponent<Insect>();
    }
    // Spawned insects become children of the module's transform, so the child count is the number
    // of insects.
    static int Spawned(const InsectsTableModule& module) { return int(module.GetTransform().ChildCount()); }

    Ref<SceneObject> areaObject;
    Ref<Area> first;
    Ref<Area> second;
};

TEST_F(InsectsTableModuleTest, SpawnsIntoItsAreasAndNothingOutsideThem) {
    InsectsTableModule& module = Module();
    ASSERT_EQ(module.Areas().size(), 2u);
    // The valid indices are 0 and 1. One below, one above and a mass spawn of zero must each leave
    // the table without children.
    EXPECT_EQ(module.SpawnOn(-1), nullptr);
    EXPECT_EQ(module.SpawnOn(2), nullptr);
    EXPECT_EQ(module.SpawnTo(2), nullptr);
    EXPECT_EQ(module.Spawn(-1), nullptr);
    module.MassSpawn(0);
    EXPECT_EQ(Spawned(module), 0);

    Insect* insect = module.SpawnOn(1);
    ASSERT_NE(insect, nullptr);
    EXPECT_EQ(insect->GetArea(), second.Get());
    EXPECT_TRUE(insect->IsMoving());
    EXPECT_EQ(insect->GetTransform().Parent(), &module.GetTransform());
    const Vector3 at = insect->GetTransform().Position();
    EXPECT_LE(std::abs(at.x - 1), 0.2f + 1e-4f);
    EXPECT_LE(std::abs(at.z - 2), 0.2f + 1e-4f);

    // The count is per area: two areas with two insects each, plus the one spawned before, make 5.
    module.MassSpawn(2);
    EXPECT_EQ(Spawned(module), 5);
    std::vector<int> perArea(2);
    // Starts at 1 to skip the insect from SpawnOn, which would make the second area's count 3.
    for (size_t i = 1; i < 5; ++i) {
        const Insect& spawned = *module.GetTransform().Child(i).Owner().GetComponent<Insect>();
        ++perArea[spawned.GetArea() == first.Get() ? 0 : 1];
    }
    EXPECT_EQ(perArea, (std::vector<int>{2, 2}));
}

TEST_F(InsectsTableModuleTest, ComesInAtTheSpawnPointNearestToItsAreaUnlessToldToAppearInIt) {
    InsectsTableModule& module = Module({{5, 0, 5}, {-1, 0, 3}, {1, 0, 3}});
    // A tie between the second and third points goes to the earlier one.
    EXPECT_EQ(module.GetNearestSpawnPositionTo({0, 0, 3}), Vector3(-1, 0, 3));
    // The third point is 1 away from (1, 0, 2), the second about 2.24, and the first 5.
    EXPECT_EQ(module.GetNearestSpawnPositionTo({1, 0, 2}), Vector3(1, 0, 3));

    Insect* entering = module.SpawnTo(1);
    ASSERT_NE(entering, nullptr);
    // No frame has passed since the spawn, so the insect still stands exactly on its spawn point.
    EXPECT_EQ(entering->GetTransform().Position(), Vector3(1, 0, 3));
    Insect* inZone = module.SpawnTo(second, true);
    ASSERT_NE(inZone, nullptr);
    // The nearest spawn point has z = 3, so a z within 0.2 of 2 proves that the insect appeared
    // inside the area.
    EXPECT_LE(std::abs(inZone->GetTransform().Position().z - 2), 0.2f + 1e-4f);
    EXPECT_EQ(module.SpawnTo(second, false)->GetTransform().Position(), Vector3(1, 0, 3));
}

TEST_F(InsectsTableModuleTest, TheSavedOverrideChoosesTheKindWhateverTheSettings) {
    struct Row {
        InsectType forced;
        bool spiders;
        const char* expected;
    };
    const Row rows[] = {
        {InsectType::Spiders, false, "Spider"},
        {InsectType::Cockroaches, true, "Cockroach"},
        {InsectType::Random, false, "Cockroach"},
    };
    for (const Row& row : rows) {
        // Both values are set before the tables are made. In the first two rows the spider setting
        // contradicts the forced kind, so following the setting would fail.
        GameSaveData::Instance().SetForcedInsectsType(row.forced);
        GameSettings::RequireInstance().SetIsSpidersEnabled(row.spiders);
        // Each pass makes a new table. Eight in a row make it unlikely that a random choice would
        // agree with the expected kind each time.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(Module().SelectedInsect(), Template(row.expected)) << int(row.forced);
    }
    // The override lives in shared game data, so it is set back to Random at the end.
    GameSaveData::Instance().SetForcedInsectsType(InsectType::Random);
}

TEST_F(InsectsTableModuleTest, WithSpidersOnATableGetsEitherKind) {
    GameSaveData::Instance().SetForcedInsectsType(InsectType::Random);
    GameSettings::RequireInstance().SetIsSpidersEnabled(true);
    int spiders = 0;
    for (int i = 0; i < 40; ++i)
        spiders += Module().SelectedInsect() == Template("Spider");
    // With even odds about 20 of 40 tables get spiders, give or take 3, so the limits of 5 and 35
    // fail only when the choice is strongly one-sided.
    EXPECT_GT(spiders, 5);
    EXPECT_LT(spiders, 35);
}

} // namespace
