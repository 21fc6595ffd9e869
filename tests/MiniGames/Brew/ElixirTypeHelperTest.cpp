/*
 * Checks which elixirs are offered next and how the saved list of shown ones grows, empties and is
 * trimmed. Drawing reads that list and marking adds to it, so the tests set or read it directly
 * through Shown. Every test gets its own settings folder and world.
 */
#include "MiniGames/Brew/ElixirTypeHelper.h"
#include "Data/Save/GameSaveData.h"
#include "Engine/Scene/World.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/TempFolder.h"
#include "Support/StrictLogTest.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::ElementsAre;

class ElixirTypeHelperTest : public StrictLogTest {
protected:
    void SetUp() override {
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder.Path()));
        world.emplace();
    }
    void TearDown() override {
        // The world goes first, while the stored settings are still in place, and the base class
        // finishes its own work last.
        world.reset();
        StoredSettings::SetCurrent(nullptr);
        StrictLogTest::TearDown();
    }
    // Returns the saved list itself, not a copy, so assigning to it changes what the helper sees.
    std::vector<ElixirType>& Shown() { return GameSaveData::Instance().ShownElixirs(); }

    TempFolder folder;
    std::optional<World> world;
};

TEST_F(ElixirTypeHelperTest, EveryElixirIsOfferedBeforeOneRepeats) {
    Shown() = {ElixirType::Beauty, ElixirType::Love, ElixirType::Strength, ElixirType::Growth};
    std::set<ElixirType> drawn;
    // Two elixirs are left to draw. Forty draws make it all but certain that both turn up, and a
    // listed one would spoil the set.
    for (int i = 0; i < 40; ++i)
        drawn.insert(ElixirTypeHelper::GetNextRandomElixir());
    EXPECT_EQ(drawn, (std::set{ElixirType::Resurrection, ElixirType::Invisibility}));
    EXPECT_EQ(Shown().size(), 4u) << "drawing does not mark";

    Shown().assign(ElixirTypeHelper::ElixirTypes().begin(), ElixirTypeHelper::ElixirTypes().end());
    ElixirTypeHelper::GetNextRandomElixir();
    EXPECT_TRUE(Shown().empty()) << "once all were shown the list starts afresh";
}

TEST_F(ElixirTypeHelperTest, MarkingKeepsTheNewestThreeOnceAllAreListed) {
    ElixirTypeHelper::MarkElixirShown(ElixirType::Love);
    ElixirTypeHelper::MarkElixirShown(ElixirType::Love);
    EXPECT_THAT(Shown(), ElementsAre(ElixirType::Love, ElixirType::Love));
    EXPECT_TRUE(ElixirTypeHelper::IsElixirShown(ElixirType::Love));
    // Entries are counted, not kinds: two Loves and these four make six, as many as there are
    // elixirs, though Invisibility was never marked. The list is then cut to its last three.
    for (ElixirType type : {ElixirType::Beauty, ElixirType::Strength, ElixirType::Growth, ElixirType::Resurrection})
        ElixirTypeHelper::MarkElixirShown(type);
    EXPECT_THAT(Shown(), ElementsAre(ElixirType::Strength, ElixirType::Growth, ElixirType::Resurrection));
}

} // namespace
