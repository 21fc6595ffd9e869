/*
 * Checks which text and font a localized label ends up with, at its start and after later calls
 * that set its text. SetUp installs a Russian publisher and then a helper with two fonts. Add
 * builds a label, fills its fields while it is inactive and steps the world so that it starts. The
 * tests read the result from the component and from the Text on the same object.
 */
#include "Framework/Localization/LocalizedTextComponent.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/System/TempFolder.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/Text/TextFont.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Support/TestWorld.h"

#include <string>

#include <gtest/gtest.h>

namespace {

/// A Russian player with a few texts and a helper whose fonts are told apart by name.
class LocalizedTextTest : public TestWorld {
protected:
    void SetUp() override {
        WriteText(folder / PublisherSettings::FileName, R"({"language": "ru"})");
        PublisherSdk::Install(world, folder.Path())
            .SetTexts(TextTable::FromJson(R"({"play": "играть", "coins": "{0} монет", "blank": ""})", "texts.json"));
        SceneObject& object = SceneObject::Create("Localization");
        object.SetActive(false);
        EXPECT_EQ(FromJson(object.AddComponent<LocalizationHelper>(),
                           R"({"_englishFamilyFont": "Dosis-Medium.otf", "_cyrillicFont": "Dosis-Bold.otf"})"),
                  "");
        // Activated last, when the publisher's language and the helper's fonts are both in place
        // to choose from.
        object.SetActive(true);
    }

    /// A text with the designer's text and a component with the designer's fields, started.
    LocalizedTextComponent& Add(const std::string& fields, const std::string& designerText = "") {
        SceneObject& object = SceneObject::Create("Label");
        object.SetActive(false);
        // Set before the label starts, because the designer's text decides what a missing key will
        // show.
        object.AddComponent<Text>().SetText(designerText);
        LocalizedTextComponent& component = object.AddComponent<LocalizedTextComponent>();
        EXPECT_EQ(FromJson(component, fields), "");
        object.SetActive(true);
        Step();
        return component;
    }
    // Dereferences the lookup, so the object must carry a Text, as each label made by Add does.
    static Text& TextOf(LocalizedTextComponent& component) { return *component.Owner().GetComponent<Text>(); }

    TempFolder folder;
};

TEST_F(LocalizedTextTest, StartingPutsInTheKeysTextInTheLanguagesFont) {
    struct Case {
        const char* name;
        const char* fields;
        const char* designerText;
        const char* text;
        const char* font;
    };
    // The last two rows differ only in the designer's text: a missing key leaves "Play" in its own
    // font, but fills an empty text with the key and changes the font too. The English view
    // changes the font alone; the text stays Russian.
    const Case cases[] = {
        {"plain", R"({"_key": "play"})", "", "играть", "Dosis-Bold.otf"},
        {"upper case", R"({"_key": "play", "_isUpperCase": true})", "", "ИГРАТЬ", "Dosis-Bold.otf"},
        {"English view", R"({"_key": "play", "_forceEnglishView": true})", "", "играть", "Dosis-Medium.otf"},
        {"over the designer's text", R"({"_key": "play"})", "Play", "играть", "Dosis-Bold.otf"},
        {"a missing key keeps the designer's text", R"({"_key": "nowhere"})", "Play", "Play", TextFont::DefaultFile},
        {"a missing key in an empty text shows the key", R"({"_key": "nowhere"})", "", "nowhere", "Dosis-Bold.otf"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        LocalizedTextComponent& component = Add(row.fields, row.designerText);
        EXPECT_EQ(component.GetText(), row.text);
        EXPECT_EQ(TextOf(component).FontFile(), row.font);
    }
}

TEST_F(LocalizedTextTest, AHelperThatNamesNoFontsLeavesTheTextInItsOwnFont) {
    SceneObject* helper = world.FindObject("Localization");
    ASSERT_NE(helper, nullptr);
    // The helper from SetUp has to go first, so that the one without fonts is the only one to be
    // found.
    world.DestroyImmediate(*helper);
    SceneObject::Create("Localization").AddComponent<LocalizationHelper>();
    LocalizedTextComponent& component = Add(R"({"_key": "play"})");
    EXPECT_EQ(TextOf(component).GetText(), "играть");
    EXPECT_EQ(TextOf(component).FontFile(), TextFont::DefaultFile);
}

TEST_F(LocalizedTextTest, AnotherTextGoesInOnlyWhenForcedAndABlankForcedKeyClears) {
    LocalizedTextComponent& component = Add(R"({"_key": "play"})");
    // The label already has its text from the start, so an unforced set is refused and reports
    // false.
    EXPECT_FALSE(component.SetText("coins"));
    EXPECT_EQ(component.GetText(), "играть");
    EXPECT_TRUE(component.SetText("coins", true, "12"));
    EXPECT_EQ(component.GetText(), "12 монет");
    // Spaces alone count as blank, and clearing the text still reports true.
    EXPECT_TRUE(component.SetText("  ", true));
    EXPECT_EQ(component.GetText(), "");
    // Goes back to the text of the designer's key, not to the last text that was set.
    component.ResetDefaults();
    EXPECT_EQ(component.GetText(), "играть");
}

TEST_F(LocalizedTextTest, AForcedTextGoesInAsItIsAndCountsAsSet) {
    LocalizedTextComponent& component = Add(R"({"_key": ""})", "Designer");
    component.ForceSetText("play");
    // "play" is a key of the table, yet the word itself is shown, so a forced text skips the
    // lookup.
    EXPECT_EQ(component.GetText(), "play");
    EXPECT_EQ(TextOf(component).FontFile(), TextFont::DefaultFile) << "no change of font";
    // Refused because the forced text counts as set; otherwise the lookup would put in "играть".
    EXPECT_FALSE(component.SetText("play"));
    EXPECT_EQ(component.GetText(), "play");
}

} // namespace
