/*
 * Checks how the folder for the player's data is chosen and made. The fixture's tests use real
 * folders under a temporary root, while the last test changes environment variables and puts them
 * back. Preparing a folder gives nothing on success and a text naming the folder on failure.
 */
#include "App/DataFolder.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

namespace {

class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so that tests do not share a root.
        _root = std::filesystem::temp_directory_path() /
                ("quillory-data-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    std::filesystem::path _root;
};

TEST_F(DataFolderTest, CreatesAMissingFolderWithItsParents) {
    auto folder = _root / "a" / "b";
    EXPECT_EQ(PrepareDataFolder(folder), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // A folder that already exists is no problem.
    EXPECT_EQ(PrepareDataFolder(folder), std::nullopt);
}

TEST_F(DataFolderTest, RefusesAFolderThatCannotBeMadeAndNamesIt) {
    // A plain file blocks both cases: the folder itself and one below it.
    std::ofstream(_root / "file") << "x";
    for (auto folder : {_root / "file", _root / "file" / "below"}) {
        auto problem = PrepareDataFolder(folder);
        ASSERT_TRUE(problem.has_value()) << folder;
        EXPECT_NE(problem->find(folder.string()), std::string::npos) << *problem;
    }
}

TEST(DataFolder, AskedFolderWinsThenXdgDataHomeThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied, because setenv may invalidate the pointers; later they just tell unset from empty.
    std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";

    setenv("XDG_DATA_HOME", "/xdg", 1);
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(ResolveDataFolder(std::filesystem::path("mine")), "mine");
    EXPECT_EQ(ResolveDataFolder(std::nullopt), "/xdg/quillory");
    // A relative XDG_DATA_HOME is passed over for HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(ResolveDataFolder(std::nullopt), "/home/p/.local/share/quillory");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ResolveDataFolder(std::nullopt), "/home/p/.local/share/quillory");
    unsetenv("HOME");
    EXPECT_EQ(ResolveDataFolder(std::nullopt), "");
    EXPECT_TRUE(PrepareDataFolder("").has_value());

    savedXdg ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

} // namespace
