/*
 * Checks how MetaGameData creates, saves, clears and migrates its records. The getters take a flag
 * that says whether a missing record is created or reported as null, while a DataRef puts creation
 * off until the first write. Most results are read back through the JSON text or through getters
 * that create nothing, so that looking does not alter the data.
 */
#include "MetaGame/Data/MetaGameData.h"
#include "MetaGame/Data/MetaGameSettings.h"
#include "Support/StrictLogTest.h"

#include <gmock/gmock.h>

namespace {

class MetaGameDataTest : public StrictLogTest {
protected:
    MetaGameData data;
};

TEST_F(MetaGameDataTest, NewDataIsWrittenAsEmptyRecordsAndZeroes) {
    // The whole text is compared, so field names, their order and the default values are all fixed
    // by this test.
    EXPECT_EQ(ToJson(data),
              R"({"_zonesData":{},"_objectsData":{},"_objectSkinsData":{},"_actionScriptsData":{},)"
              R"("MigrationIndex":0,"ProgressionStepIndex":0,"ExperiencePoints":0,"SuppressMetaOffer":false})");
}

TEST_F(MetaGameDataTest, RecordsComeBackAndAScriptValueNeverWrittenStaysAbsent) {
    data.GetZoneData("street", true)->StoryProgressionValue = 2;
    data.GetObjectData("street/bench", true)->SelectedSkinId = "street/bench/v2";
    // Creating the record without choosing a skin writes it with a null skin. It is stored, but it
    // does not count as a purchase, which leaves one bought object below.
    data.GetObjectData("street/lamp", true);
    data.GetActionScriptData("open-zone-street", true)->Stage = 1;
    data.SetSuppressMetaOffer(true);
    std::string json = ToJson(data);
    EXPECT_THAT(json, testing::HasSubstr(R"("_actionScriptsData":{"open-zone-street":{"Stage":1}})"));
    EXPECT_THAT(json, testing::HasSubstr(R"("street/lamp":{"SelectedSkinId":null})"));

    MetaGameData loaded;
    ASSERT_EQ(FromJson(loaded, json), "");
    EXPECT_EQ(ToJson(loaded), json);
    // Level was never set, so it is left out of the JSON and must come back as no value, not as 0.
    EXPECT_EQ(loaded.GetActionScriptData("open-zone-street", false)->Level, std::nullopt);
    EXPECT_EQ(loaded.GetZoneData("street", false)->StoryProgressionValue, 2);
    EXPECT_EQ(loaded.GetZoneData("yard", false), nullptr);
    EXPECT_EQ(loaded.GetPurchasedObjectsTotalCount(), 1) << "an object without a skin was not bought";
}

TEST_F(MetaGameDataTest, AReferenceCreatesItsRecordOnlyOnTheFirstWrite) {
    DataRef<MapActionScriptData> script = data.GetActionScriptDataRef("visit-street");
    EXPECT_TRUE(script.IsNull());
    EXPECT_EQ(script.Read(), nullptr);
    EXPECT_EQ(data.GetActionScriptData("visit-street", false), nullptr);

    script.Write().Stage = 2;
    // The first Write created the record and this one reuses it, so Stage is still 2 in the JSON.
    script.Write().Level = 5;
    EXPECT_EQ(data.GetActionScriptData("visit-street", false)->Level, 5);
    EXPECT_THAT(ToJson(data), testing::HasSubstr(R"("_actionScriptsData":{"visit-street":{"Stage":2,"Level":5}})"));

    DataRef<MapActionScriptData> other = data.GetActionScriptDataRef("visit-street");
    EXPECT_EQ(other.Read(), script.Read());
    // Clear removes the record from the data, but another reference made earlier still holds it.
    // That one becomes null only through its own Clear.
    other.Clear();
    EXPECT_EQ(data.GetActionScriptData("visit-street", false), nullptr);
    EXPECT_EQ(script.Read()->Stage, 2) << "a reference keeps the record it found";
    script.Clear();
    EXPECT_TRUE(script.IsNull());
}

TEST_F(MetaGameDataTest, ABoughtSkinIsRememberedForTheLifeOfTheData) {
    // The record alone raises the total to 1, while HasPurchasedSkins stays false until
    // IsPurchased is set.
    data.GetObjectSkinData("street/bench/v1", true);
    EXPECT_FALSE(data.HasPurchasedSkins());
    EXPECT_EQ(data.TotalPurchasedSkins(), 1);
    data.GetObjectSkinData("street/bench/v2", true)->IsPurchased = true;
    EXPECT_TRUE(data.HasPurchasedSkins());
    // Clear drops the skin records, so the total returns to 0, yet the answer that something was
    // purchased outlasts them.
    data.Clear();
    EXPECT_TRUE(data.HasPurchasedSkins());
    EXPECT_EQ(data.TotalPurchasedSkins(), 0);
}

TEST_F(MetaGameDataTest, OldDataRecountsItsExperienceFromTheObjectsBought) {
    MetaGameSettings settings;
    ASSERT_EQ(FromJson(settings, R"({"_progression":[{"_objectId":"street/bench"},{"_actionId":"intro"},
                                                     {"_objectId":"street/lamp"},{"_objectId":"yard/well"}]})"),
              "");
    struct Case {
        bool firstLaunch;
        int index;
        int experience;
    };
    // Experience is recounted for indices 0 and -2, below the current 1. It stays as it was for 1
    // and 3, and also on a first launch, even at index 0.
    for (Case row :
         {Case{false, 0, 20}, Case{false, -2, 20}, Case{false, 3, 99}, Case{false, 1, 99}, Case{true, 0, 99}}) {
        SCOPED_TRACE(row.index);
        MetaGameData old;
        old.GetObjectData("street/bench", true)->SelectedSkinId = "street/bench/v1";
        old.GetObjectData("street/lamp", true)->SelectedSkinId = "street/lamp/v2";
        old.GetObjectData("yard/well", true)->SelectedSkinId = "";
        old.GetObjectData("roof/flag", true)->SelectedSkinId = "roof/flag/v1";
        old.SetMigrationIndex(row.index);
        // The 99 is a marker: a row that still has it after Migrate was not recounted.
        old.SetExperiencePoints(99);
        old.Migrate(row.firstLaunch, settings);
        EXPECT_EQ(old.ExperiencePoints(), row.experience);
        // Every row ends at 1, so an index of 3 is brought down and a first launch is stamped as
        // well.
        EXPECT_EQ(old.MigrationIndex(), 1);
    }
}

} // namespace
