#pragma once

#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "DataContent.h"
#include "Engine/Scene/World.h"
#include "Engine/System/SettingsWriter.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/TempFolder.h"
#include "FakeCatalogue.h"
#include "Support/StrictLogTest.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// A world over the test settings asset (tests/Data/fixtures) and stored settings in a temporary folder, with a
/// fake catalogue installed. A restart reads the folder again, as a new process would.
class GameDataTest : public StrictLogTest {
protected:
    void SetUp() override {
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder.Path()));
        StartWorld();
    }
    void TearDown() override {
        catalogue.reset();
        world.reset();
        StoredSettings::SetCurrent(nullptr);
        StrictLogTest::TearDown();
    }

    void Restart() {
        catalogue.reset();
        world.reset();
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder.Path()));
        StartWorld();
    }

    GameSettings& Settings() { return GameSettings::RequireInstance(); }
    GameSaveData& Save() { return GameSaveData::Instance(); }
    /// Writes designer values over the loaded settings, remote or not.
    void Design(std::string_view json) {
        std::string error = FromJson(Settings(), json);
        ASSERT_EQ(error, "") << json;
    }
    /// Writes remote values over the loaded settings, as the start-up does.
    void Remote(std::string_view json) { Settings().ApplyRemoteConfig(json); }
    /// Stores a saved game state before the record is first used.
    static void Stored(std::string_view json) { StoredSettings::Current().SetString("GameSaveData", json); }
    static std::string Stored() { return StoredSettings::Current().GetString("GameSaveData"); }

    DataContent content;
    TempFolder folder;
    std::optional<World> world;
    std::optional<FakeCatalogue> catalogue;

private:
    void StartWorld() {
        world.emplace();
        world->AddSystem(std::make_unique<SettingsWriter>());
        catalogue.emplace();
    }
};
