/*
 * Tests that the SettingsWriter system saves the current settings at the end of a step and again
 * when the world quits. The fixture installs a real StoredSettings over a temporary folder, and
 * the tests read the file back from disk.
 */
#include "Engine/System/SettingsWriter.h"

#include "Engine/System/StoredSettings.h"
#include "Support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Stores its score only when destroyed, so the value comes into being during shutdown.
class Saver : public Component {
public:
    int score = 0;

protected:
    void OnDestroy() override { StoredSettings::Current().SetInt("score", score); }
};
REGISTER_COMPONENT(Saver, Component);

class SettingsWriterTest : public TestWorld {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time apart; leftovers under the same name are
        // removed first.
        folder = std::filesystem::temp_directory_path() / ("settings-writer-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder));
        world.AddSystem(std::make_unique<SettingsWriter>());
    }
    void TearDown() override {
        // The settings go before the folder they write to.
        StoredSettings::SetCurrent(nullptr);
        std::filesystem::remove_all(folder);
        TestWorld::TearDown();
    }
    // A file that does not exist yet reads as an empty string, which the first test relies on.
    std::string FileText() const {
        std::ifstream file(folder / StoredSettings::FileName);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::filesystem::path folder;
};

TEST_F(SettingsWriterTest, AFrameThatChangedSettingsWritesThemAtItsEnd) {
    StoredSettings::Current().SetString("name", "Mo");
    EXPECT_EQ(FileText(), "");
    Step();
    EXPECT_NE(FileText().find("\"Mo\""), std::string::npos);
}

TEST_F(SettingsWriterTest, TheExitSaveMadeInADestroyHookReachesTheFile) {
    SceneObject::Create("Keeper").AddComponent<Saver>().score = 42;
    Step();
    // No step follows the quit, so the write has to come after the destroy hooks have run.
    world.Quit();
    EXPECT_NE(FileText().find("42"), std::string::npos);
    StoredSettings reread(folder);
    EXPECT_EQ(reread.GetInt("score"), 42);
}

} // namespace
