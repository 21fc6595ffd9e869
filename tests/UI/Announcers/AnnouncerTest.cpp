/*
 * Shows and hides phrases on an announcer and reads the outcome from its text: the words, the
 * alpha, the outline width and whether the object is still active. The fixture installs a text
 * table that turns the keys great and oops into the phrases shown. Make builds the announcer with
 * or without an outline reference, and each test then steps time past the fades.
 */
#include "UI/Announcers/Announcer.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/System/TempFolder.h"
#include "Framework/DesignerReference.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Support/TestWorld.h"

namespace {

class AnnouncerTest : public TestWorld {
protected:
    AnnouncerTest() {
        PublisherSdk::Install(world, folder.Path())
            .SetTexts(TextTable::FromJson(R"({"great": "GREAT!", "oops": "OOPS!"})", "texts.json"));
    }

    /// An announcer whose text has a 6-unit outline, or none.
    Announcer& Make(bool withOutline) {
        UiRect& rect = UiRect::Create("Announcer");
        // The object stays inactive until its fields are set, so the announcer first becomes
        // active with its references filled in.
        rect.Owner().SetActive(false);
        text = &rect.Owner().AddComponent<::Text>();
        // The width is set before the announcer wakes, since 6 is the width its phrases must grow
        // back to.
        text->SetOutline(6, Color::Black);
        Announcer& announcer = rect.Owner().AddComponent<Announcer>();
        if (withOutline)
            SetFields(announcer, R"({"_text":0,"_outline":0,"_good":["great"],"_bad":["oops"]})", {text});
        else
            SetFields(announcer, R"({"_text":0,"_good":["great"],"_bad":["oops"]})", {text});
        rect.Owner().SetActive(true);
        return announcer;
    }

    TempFolder folder;
    ::Text* text = nullptr;
};

TEST_F(AnnouncerTest, APhraseStaysUntilHiddenUnlessGivenATime) {
    Announcer& announcer = Make(true);
    EXPECT_EQ(text->GetColor().a, 0.0f);
    EXPECT_EQ(text->OutlineWidth(), 0.0f) << "the outline grows in with each phrase";
    // Zero and negative times both mean no timed hide. The second pass also shows that a hidden
    // announcer can be shown again.
    for (float time : {0.0f, -1.0f}) {
        announcer.Show("great", time);
        StepSeconds(3);
        EXPECT_TRUE(announcer.Owner().ActiveSelf()) << time;
        EXPECT_EQ(text->GetText(), "GREAT!");
        EXPECT_NEAR(text->GetColor().a, 1, 1e-4);
        EXPECT_NEAR(text->OutlineWidth(), 6, 1e-4);
        announcer.Hide();
        StepSeconds(0.25);
        EXPECT_FALSE(announcer.Owner().ActiveSelf());
        EXPECT_NEAR(text->OutlineWidth(), 0, 1e-4);
    }
}

TEST_F(AnnouncerTest, ASecondPhraseCancelsTheFirstOnesHide) {
    Announcer& announcer = Make(true);
    announcer.ShowGood();
    StepSeconds(0.5);
    announcer.ShowBad();
    EXPECT_EQ(text->GetText(), "OOPS!");
    // This is 1.65 s after the first call but only 1.15 s after the second. By 1.45 s after the
    // second call the announcer must be gone.
    StepSeconds(1.15);
    EXPECT_TRUE(announcer.Owner().ActiveSelf()) << "1.2 s after the second call, the first would have hidden it";
    EXPECT_NEAR(text->GetColor().a, 1, 1e-4);
    StepSeconds(0.3);
    EXPECT_FALSE(announcer.Owner().ActiveSelf());
}

TEST_F(AnnouncerTest, WithoutAnOutlineOnlyTheTextShowsAndTheOverrideMovesItAndBack) {
    Announcer& announcer = Make(false);
    announcer.ShowGoodInfinite();
    StepSeconds(1);
    EXPECT_EQ(text->OutlineWidth(), 6.0f) << "the text's own outline is left alone";
    auto& rect = dynamic_cast<UiRect&>(announcer.GetTransform());
    rect.SetAnchoredPosition({0, 100});
    announcer.SetupPositionOverride(true, {0, -400});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, -400));
    // Switching the override off ignores the position passed with it and restores {0, 100}, where
    // the rect stood before the override.
    announcer.SetupPositionOverride(false, {5, 5});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 100));
}

} // namespace
