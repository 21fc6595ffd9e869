/*
 * Exercises saved game records through their whole life: loading from stored settings, changing,
 * saving, and being written when the application pauses or ends. Records are reached through
 * Instance or GameDataManager, which keep one object per key, and are stored as JSON text in
 * StoredSettings. SettingsWriter, added to the world, belongs to the path that brings those
 * settings to the folder. Restart plays the next launch, and it works only if the old world is
 * ended before the settings are read again.
 */
#include "Framework/GameData/GameDataManager.h"
#include "Framework/GameData/ZorvSaveData.h"

#include "Engine/System/SettingsWriter.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/TempFolder.h"
#include "Support/StrictLogTest.h"

#include <optional>
#include <tuple>

namespace SavedRecordsProbes {

/// A record that counts its hooks and checks what it can see while it loads.
class ProbeRecord : public ZorvTools::GameDataSingleton<ProbeRecord> {
public:
    // Names the members that are stored. The counters further down are left out, so they don't
    // appear in the saved text and start afresh with each new record.
    static void Describe(Fields<ProbeRecord>& fields) {
        fields.Add("_count", &ProbeRecord::count);
        fields.Add("_name", &ProbeRecord::name);
        fields.Add("_note", &ProbeRecord::note);
    }
    // Notes what the record can see from inside the hook. Asking for Instance here also checks
    // that a record still being loaded is found, instead of being loaded a second time.
    void OnAfterLoad() override {
        ++afterLoads;
        identifierAtLoad = Identifier();
        instanceAtLoad = &Instance();
    }
    void OnBeforeSave() override { ++saves; }
    void OnApplicationClose() override { ++closes; }

    int count = 0;
    std::string name = "fresh";
    // The default is a text, not an empty optional, so a stored null that clears the member can be
    // told from one that was ignored.
    std::optional<std::string> note = "unread";

    int afterLoads = 0;
    int saves = 0;
    int closes = 0;
    // Not empty at first, so that finding an empty text later proves the hook ran before the key
    // was known.
    std::string identifierAtLoad = "never loaded";
    ProbeRecord* instanceAtLoad = nullptr;
};

} // namespace SavedRecordsProbes

namespace {

using SavedRecordsProbes::ProbeRecord;
using ZorvTools::GameDataManager;

/// Worlds on a stepped clock over stored settings in a temporary folder; a restart reads the folder again, as a new
/// process would.
class SavedRecordsTest : public StrictLogTest {
protected:
    void SetUp() override {
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder.Path()));
        StartWorld();
    }
    void TearDown() override {
        // Ending the world writes the loaded records, so it has to happen while the settings are
        // still in place.
        world.reset();
        StoredSettings::SetCurrent(nullptr);
        StrictLogTest::TearDown();
    }

    void StartWorld() {
        world.emplace();
        world->AddSystem(std::make_unique<SettingsWriter>());
    }
    // The old world goes first and writes its records. New settings are then read from the same
    // folder, so only what reached the disk carries over.
    void Restart() {
        world.reset();
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder.Path()));
        StartWorld();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->RunFrame(1.0 / 60.0);
    }
    // Reads the settings in memory, which may be ahead of the folder.
    static std::string Stored(std::string_view key) { return StoredSettings::Current().GetString(key); }
    /// What a process started now would read from the folder.
    std::string OnDisk(std::string_view key) const { return StoredSettings(folder.Path()).GetString(key); }

    // Declared before world, so it is destroyed after it and the folder outlasts anything the
    // world still writes.
    TempFolder folder;
    std::optional<World> world;
};

TEST_F(SavedRecordsTest, AFirstRunStartsWithNoBalances) {
    ZorvSaveData& data = ZorvSaveData::Instance();
    EXPECT_EQ(data.GetCurrency(int(Currencies::Bucks)), 0);
    EXPECT_EQ(data.GetCurrency(int(Currencies::Tickets)), 0);
    EXPECT_EQ(data.GetCurrency(-1), 0);
    EXPECT_EQ(&ZorvSaveData::Instance(), &data);
    EXPECT_EQ(data.Identifier(), "ZorvSaveData");

    data.Save();
    // Asking for balances must not create them: the list is still empty after the reads above.
    EXPECT_EQ(Stored("ZorvSaveData"), R"({"_currencies":[]})");
}

// Follows one list through several changes. Setting index 1 first gives 0,5, then index 0 makes it
// 10,5, index 3 fills the gap with a zero to give 10,5,0,7, and the last change gives 4,5,0,7.
TEST_F(SavedRecordsTest, SettingACurrencyGrowsTheListAndReportsTheChange) {
    ZorvSaveData& data = ZorvSaveData::Instance();
    std::vector<std::tuple<int, int, int, std::string>> reports;
    Object listener;
    data.CurrencyChanged.Add(&listener, [&](int currency, int value, int delta, const std::string& placement) {
        reports.emplace_back(currency, value, delta, placement);
    });

    EXPECT_TRUE(data.SetCurrency(1, 5, "shop"));
    // The same value again is still reported, with a change of 0.
    EXPECT_TRUE(data.SetCurrency(1, 5, "shop"));
    EXPECT_TRUE(data.SetCurrency(0, 10, "starting_money"));
    EXPECT_TRUE(data.SetCurrency(3, 7, "cheat_menu"));
    EXPECT_TRUE(data.SetCurrency(0, 4, "spent"));
    // A negative index is refused: the call returns false, and no report for it appears in the
    // list below.
    EXPECT_FALSE(data.SetCurrency(-1, 9, "nowhere"));

    using Report = std::tuple<int, int, int, std::string>;
    EXPECT_EQ(reports, (std::vector<Report>{{1, 5, 5, "shop"},
                                            {1, 5, 0, "shop"},
                                            {0, 10, 10, "starting_money"},
                                            {3, 7, 7, "cheat_menu"},
                                            {0, 4, -6, "spent"}}));
    EXPECT_EQ(data.GetCurrency(2), 0);
    EXPECT_EQ(data.GetCurrency(3), 7);
    EXPECT_EQ(data.GetCurrency(4), 0);
    EXPECT_EQ(Stored("ZorvSaveData"), "") << "setting a balance does not save it";
    data.Save();
    EXPECT_EQ(Stored("ZorvSaveData"), R"({"_currencies":[4,5,0,7]})");
}

// Never calls Save. The balances reach the folder only because the old world's end in Restart
// writes them.
TEST_F(SavedRecordsTest, ABalanceSurvivesTheEndOfTheApplication) {
    ZorvSaveData::Instance().SetCurrency(0, 250, "starting_money");
    ZorvSaveData::Instance().SetCurrency(1, 3, "reward");
    Step();
    Restart();
    EXPECT_EQ(ZorvSaveData::Instance().GetCurrency(0), 250);
    EXPECT_EQ(ZorvSaveData::Instance().GetCurrency(1), 3);
}

TEST_F(SavedRecordsTest, APauseWritesEveryRecordToTheDevice) {
    ZorvSaveData::Instance().SetCurrency(0, 120, "reward");
    ProbeRecord::Instance().count = 2;
    Step();
    world->SetPaused(true);
    // Read from the folder, not from memory: a paused application may never run again, so the
    // pause itself has to write through to the disk.
    EXPECT_EQ(OnDisk("ZorvSaveData"), R"({"_currencies":[120]})");
    EXPECT_EQ(OnDisk("SavedRecordsProbes.ProbeRecord"), R"({"_count":2,"_name":"fresh","_note":"unread"})");

    // Changed while paused, so there is something new to save when the world resumes, and the
    // count shows that resuming doesn't do it.
    ProbeRecord::Instance().count = 3;
    world->SetPaused(false);
    EXPECT_EQ(ProbeRecord::Instance().saves, 1) << "resuming writes nothing";
}

// The pause has just written the records, so quitting before another frame adds neither a save nor
// a close call.
TEST_F(SavedRecordsTest, AnEndInThePausedFrameDoesNotWriteTwice) {
    ProbeRecord& probe = ProbeRecord::Instance();
    Step();
    world->SetPaused(true);
    world->Quit();
    EXPECT_EQ(probe.saves, 1);
    EXPECT_EQ(probe.closes, 0);
}

TEST_F(SavedRecordsTest, AnEndInALaterFrameClosesAndWritesEveryRecordAgain) {
    ProbeRecord& probe = ProbeRecord::Instance();
    world->SetPaused(true);
    // This one frame makes the difference to the test above: the pause no longer counts as the
    // latest write, so quitting runs the close hook and saves a second time.
    Step();
    world->Quit();
    EXPECT_EQ(probe.saves, 2);
    EXPECT_EQ(probe.closes, 1);
}

TEST_F(SavedRecordsTest, RecordsAreStillWrittenAfterTheSceneTheyWereFirstUsedInIsGone) {
    Scene& level = world->CreateScene("Level");
    world->SetActiveScene(level);
    ZorvSaveData::Instance().SetCurrency(0, 40, "reward");
    // Main is made active again before the level that was active at first use is unloaded.
    world->SetActiveScene(*world->FindScene("Main"));
    world->UnloadSceneAsync(level);
    // The unload is asynchronous and needs frames to finish. The assertion below makes sure the
    // scene is gone before the pause is tried.
    Step(2);
    ASSERT_EQ(world->FindScene("Level"), nullptr);
    world->SetPaused(true);
    EXPECT_EQ(OnDisk("ZorvSaveData"), R"({"_currencies":[40]})");
}

TEST_F(SavedRecordsTest, ARecordRunsItsLoadHookBeforeItKnowsItsKey) {
    ProbeRecord& probe = ProbeRecord::Instance();
    EXPECT_EQ(probe.afterLoads, 1);
    EXPECT_EQ(probe.identifierAtLoad, "");
    EXPECT_EQ(probe.instanceAtLoad, &probe) << "asking for the instance inside the hook gives the record being loaded";
    EXPECT_EQ(probe.Identifier(), "SavedRecordsProbes.ProbeRecord");
    // A further request returns the cached record, so the load hook must not run again.
    ProbeRecord::Instance();
    EXPECT_EQ(probe.afterLoads, 1);
}

TEST_F(SavedRecordsTest, StoredMembersTheRecordLacksAreDroppedAtTheNextSave) {
    StoredSettings::Current().SetString("ZorvSaveData", R"({"_currencies":[120,4],"extra":1})");
    ZorvSaveData& data = ZorvSaveData::Instance();
    EXPECT_EQ(data.GetCurrency(0), 120);
    EXPECT_EQ(data.GetCurrency(1), 4);
    data.Save();
    EXPECT_EQ(Stored("ZorvSaveData"), R"({"_currencies":[120,4]})");
}

// A null leaves an int or a string at its default, here 0 and "fresh", but an optional takes it as
// a value and becomes empty. It is then saved as null again.
TEST_F(SavedRecordsTest, NullKeepsTheDefaultUnlessTheMemberMayBeAbsent) {
    StoredSettings::Current().SetString("SavedRecordsProbes.ProbeRecord",
                                        R"({"_count":null,"_name":null,"_note":null})");
    ProbeRecord& probe = ProbeRecord::Instance();
    EXPECT_EQ(probe.count, 0);
    EXPECT_EQ(probe.name, "fresh");
    EXPECT_EQ(probe.note, std::nullopt);
    probe.Save();
    EXPECT_EQ(Stored("SavedRecordsProbes.ProbeRecord"), R"({"_count":0,"_name":"fresh","_note":null})");
}

// The word null is valid JSON and counts as no data. Unlike the damaged texts in the next test, it
// comes with no expected log entry.
TEST_F(SavedRecordsTest, AStoredNullIsANewRecord) {
    StoredSettings::Current().SetString("ZorvSaveData", "null");
    EXPECT_EQ(ZorvSaveData::Instance().GetCurrency(0), 0);
}

// Feeds damaged texts to the same key one after another. A load must log once and give an empty
// record, and the text must survive under a key of its own when the record is saved over it.
TEST_F(SavedRecordsTest, UnreadableStoredTextIsLoggedKeptAsideAndReplacedAtTheNextSave) {
    // Well-formed JSON with 200 nested lists, so it is refused for its depth and not for a syntax
    // error.
    std::string deep = R"({"_currencies":)" + std::string(200, '[') + std::string(200, ']') + "}";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"cut short", R"({"_currencies":[120,)"},
        {"a word for a list", R"({"_currencies":"lots"})"},
        {"a word in the list", R"({"_currencies":[1,"x"]})"},
        {"too large for a balance", R"({"_currencies":[99999999999]})"},
        {"a fraction", R"({"_currencies":[1.5]})"},
        {"a list at the root", "[120,4]"},
        {"nested too deeply", deep},
        {"empty", ""},
    };
    log.Expect("loading \"ZorvSaveData\"");
    std::vector<std::string> asideKeys;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Ended before the damaged text is stored. The world's end writes the record loaded in the
        // previous row, which would otherwise overwrite that text.
        world.reset();
        StoredSettings::Current().SetString("ZorvSaveData", row.text);
        StartWorld();
        // The log keeps growing over the rows, so the check is for one more entry, not for a
        // total.
        int before = log.Count(LogLevel::Exception, "ZorvSaveData");
        ZorvSaveData& data = ZorvSaveData::Instance();
        EXPECT_EQ(log.Count(LogLevel::Exception, "ZorvSaveData"), before + 1);
        EXPECT_EQ(data.GetCurrency(0), 0) << "nothing of the damaged text is kept";
        EXPECT_EQ(Stored("ZorvSaveData"), row.text) << "the text stays until the record is saved";
        data.SetCurrency(0, 7, "reward");
        data.Save();
        EXPECT_EQ(Stored("ZorvSaveData"), R"({"_currencies":[7]})");

        // The first copy has a plain key and later ones are numbered from 2: with one key in the
        // list, the next is ZorvSaveData.unreadable-2.
        asideKeys.push_back(asideKeys.empty() ? "ZorvSaveData.unreadable"
                                              : "ZorvSaveData.unreadable-" + std::to_string(asideKeys.size() + 1));
        EXPECT_EQ(Stored(asideKeys.back()), row.text) << "the damaged text is kept aside, beside the record";
        EXPECT_EQ(log.Count(LogLevel::Exception, asideKeys.back()), 1) << "the log says where it is kept";
    }
    for (size_t i = 0; i < asideKeys.size(); ++i)
        EXPECT_EQ(Stored(asideKeys[i]), cases[i].text) << "a later damaged text never replaces an earlier copy";
}

// The key exists but holds an int instead of text. It is treated like damaged text: logged, and
// replaced by an empty record.
TEST_F(SavedRecordsTest, ANumberStoredUnderARecordsKeyIsUnreadable) {
    StoredSettings::Current().SetInt("ZorvSaveData", 5);
    log.Expect("loading \"ZorvSaveData\"");
    EXPECT_EQ(ZorvSaveData::Instance().GetCurrency(0), 0);
}

// A key belongs to the type it was first loaded as. A key that isn't cached gives null, while a
// cached one asked for as another type throws, so a record is never handed out under the wrong
// type.
TEST_F(SavedRecordsTest, AskingForACachedRecordAsAnotherTypeFails) {
    ZorvSaveData& data = ZorvSaveData::Instance();
    GameDataManager& manager = GameDataManager::Instance();
    EXPECT_EQ(manager.GetData<ZorvSaveData>("ZorvSaveData"), &data);
    EXPECT_EQ(manager.GetData<ZorvSaveData>("Nothing"), nullptr);
    EXPECT_THROW(manager.Load<ProbeRecord>("ZorvSaveData"), ZorvTools::InvalidCastError);
    EXPECT_THROW(manager.GetData<ProbeRecord>("ZorvSaveData"), ZorvTools::InvalidCastError);
}

TEST_F(SavedRecordsTest, SavingUnderAKeyNeverLoadedWritesNothing) {
    // Loads the record, so that the successful save at the end has something to write.
    ZorvSaveData::Instance();
    EXPECT_FALSE(GameDataManager::Instance().Save("Nothing"));
    EXPECT_FALSE(StoredSettings::Current().HasKey("Nothing"));
    EXPECT_TRUE(GameDataManager::Instance().Save("ZorvSaveData"));
}

// The end of a run writes loaded records only. The probe is not touched before Restart, so its
// text must come through unchanged and still load.
TEST_F(SavedRecordsTest, RecordsNeverLoadedInARunKeepTheirStoredText) {
    StoredSettings::Current().SetString("SavedRecordsProbes.ProbeRecord", R"({"_count":9})");
    ZorvSaveData::Instance().SetCurrency(0, 1, "reward");
    Restart();
    EXPECT_EQ(Stored("SavedRecordsProbes.ProbeRecord"), R"({"_count":9})");
    EXPECT_EQ(ProbeRecord::Instance().count, 9);
}

TEST_F(SavedRecordsTest, AFailedWriteIsLoggedAndTheOtherRecordsAreStillWritten) {
    ProbeRecord& probe = ProbeRecord::Instance();
    ZorvSaveData::Instance().SetCurrency(0, 3, "reward");
    // These two bytes are not valid UTF-8, so the name can't be written as JSON text and saving
    // the probe fails.
    probe.name = std::string("\xff\xfe", 2);
    log.Expect("saving \"SavedRecordsProbes.ProbeRecord\"");
    GameDataManager::Instance().SaveAll();
    EXPECT_EQ(Stored("ZorvSaveData"), R"({"_currencies":[3]})");
    // Saving the one record reports the failure by returning false, where SaveAll logs it and goes
    // on.
    EXPECT_FALSE(GameDataManager::Instance().Save(probe.Identifier()));
    // The world's end in TearDown writes the loaded records again, so the name has to be writable
    // by then.
    probe.name = "mended";
}

// The key is the type's name with its namespace, joined by a dot. A blank key falls back to it, so
// Load must return the very object that Instance gives.
TEST_F(SavedRecordsTest, IdentifiersAreFullTypeNames) {
    EXPECT_EQ(GameDataManager::GetIdentifierFromType<ZorvSaveData>(), "ZorvSaveData");
    EXPECT_EQ(GameDataManager::GetIdentifierFromType<ProbeRecord>(), "SavedRecordsProbes.ProbeRecord");
    EXPECT_EQ(&GameDataManager::Instance().Load<ZorvSaveData>("  "), &ZorvSaveData::Instance())
        << "a blank identifier stands for the type's own";
}

} // namespace
