/*
 * Checks how TextTable looks up texts, fills in their numbered places and copes with damaged
 * files: whatever has no text gives its key.
 */
#include "Platform/Publisher/TextTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/System/TempFolder.h"
#include "Support/StrictLogTest.h"

class TextTableTest : public StrictLogTest {};

TEST_F(TextTableTest, AKeyGivesItsTextWithValuesAndAMissingKeyGivesTheKey) {
    TextTable texts = TextTable::FromJson(R"({
        "coins": "You have {0} coins, {1}!",
        "braces": "{{0}} is {0}; {5} {x} {0",
        "empty": ""
    })",
                                          "en.json");
    struct Case {
        const char* key;
        std::initializer_list<std::string_view> values;
        const char* text;
    };
    // A place whose value is not given, {1} with one value, becomes empty, and surplus values are
    // ignored. Doubled braces stand for single ones, while {5}, {x} and an unclosed {0 stay as
    // written. A missing key comes back untouched, with its own {0} not filled in.
    const Case cases[] = {
        {"coins", {"5", "Ann"}, "You have 5 coins, Ann!"},
        {"coins", {"5"}, "You have 5 coins, !"},
        {"coins", {"1", "2", "3", "4", "5", "6"}, "You have 1 coins, 2!"},
        {"braces", {"zero"}, "{0} is zero; {5} {x} {0"},
        {"empty", {"x"}, ""},
        {"mission_sell_{0}_cakes", {"3"}, "mission_sell_{0}_cakes"},
    };
    for (const Case& row : cases)
        EXPECT_EQ(texts.Format(row.key, row.values), row.text) << row.key;
    EXPECT_EQ(texts.Get("shop_title"), "shop_title");
    EXPECT_FALSE(texts.Has("shop_title"));
    // An empty text counts as present, so it must not be replaced by its key.
    EXPECT_TRUE(texts.Has("empty"));
}

TEST_F(TextTableTest, ADamagedTableGivesKeysAndSaysWhy) {
    TempFolder folder;
    WriteText(folder / "en.json", R"({"ok": "Fine", "count": 3, "nested": {"a": "b"}})");
    WriteText(folder / "de.json", R"({"ok": "Gut)");
    log.Expect("2 entries that are not texts, left out: count, nested");
    log.Expect("not valid JSON");
    log.Expect("does not exist");

    // Only the bad entries of en.json are lost; the cut-off de.json and the absent fr.json give
    // tables without texts.
    TextTable partly = TextTable::Load(folder / "en.json");
    TextTable broken = TextTable::Load(folder / "de.json");
    TextTable missing = TextTable::Load(folder / "fr.json");

    EXPECT_EQ(partly.Get("ok"), "Fine");
    EXPECT_EQ(partly.Get("count"), "count");
    EXPECT_EQ(broken.Get("ok"), "ok");
    EXPECT_EQ(missing.Format("ok", {"x"}), "ok");
}
