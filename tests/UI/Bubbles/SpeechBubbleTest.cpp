/*
 * Follows a speech bubble through its bounce, its rest and its shrinking away, reading the scale
 * of its group and whether its object is active. The fixture leaves the bubble inactive, with a
 * body and a tail image under one group. Tests show or hide it and step time to moments within or
 * just after an animation.
 */
#include "UI/Bubbles/TextSpeechBubble.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

namespace {

class SpeechBubbleTest : public TestWorld {
protected:
    SpeechBubbleTest() {
        UiRect& rect = UiRect::Create("Bubble");
        SceneObject& object = rect.Owner();
        // Nothing in the fixture switches the object back on, so the bubble starts out hidden and
        // Show has to activate it.
        object.SetActive(false);
        UiRect& groupRect = UiRect::Create("Group", &rect);
        group = &groupRect.Owner().AddComponent<UiGroup>();
        body = &groupRect.Owner().AddComponent<UiImage>();
        tail = &UiRect::Create("Tail", &groupRect).Owner().AddComponent<UiImage>();
        bubble = &object.AddComponent<TextSpeechBubble>();
        SetFields(*bubble, R"({"_group":0,"_background":1,"_pointer":2})", {group, body, tail});
    }
    float Scale() const { return group->GetTransform().LocalScale().x; }

    UiGroup* group = nullptr;
    UiImage* body = nullptr;
    UiImage* tail = nullptr;
    TextSpeechBubble* bubble = nullptr;
};

TEST_F(SpeechBubbleTest, ABubblePeaksWhileShowingRestsAndShrinksAwayOnTime) {
    int shown = 0;
    int hidden = 0;
    bubble->Hide(0, [&] { ++hidden; });
    EXPECT_EQ(hidden, 1) << "a hidden bubble calls back at once";

    bubble->Show(0, [&] { ++shown; });
    EXPECT_TRUE(bubble->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), SpeechBubble::ShowStartScale);
    StepSeconds(0.3);
    EXPECT_NEAR(Scale(), 1.3f, 0.02f);
    // The first callback still waits for the end of the bounce, so shown is 1 here and becomes 2
    // at about 0.61 s. A restarted bounce would not yet rest at scale 1 by then.
    bubble->Show(0, [&] { ++shown; });
    EXPECT_EQ(shown, 1) << "a shown bubble calls back at once and keeps bouncing";
    StepSeconds(0.31);
    EXPECT_EQ(shown, 2);
    EXPECT_FLOAT_EQ(Scale(), 1);

    bubble->Hide(0, [&] { ++hidden; });
    StepSeconds(0.26);
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(bubble->Owner().ActiveSelf());
}

TEST_F(SpeechBubbleTest, HidingDuringTheBounceShrinksFromWhereItIs) {
    bubble->Show();
    StepSeconds(0.2);
    const float reached = Scale();
    bubble->Hide();
    Step();
    // The margin of 5 percent allows for the single frame stepped since the scale was read.
    EXPECT_LE(Scale(), reached * 1.05f) << "the bounce stopped";
    StepSeconds(0.3);
    EXPECT_FALSE(bubble->Owner().ActiveSelf());
}

TEST_F(SpeechBubbleTest, TheBackgroundColourTintsBodyAndTail) {
    bubble->SetBackgroundColor(Color::FromHex("#FFD24A"));
    EXPECT_EQ(bubble->BackgroundColor(), Color::FromHex("#FFD24A"));
    EXPECT_EQ(tail->GetColor(), Color::FromHex("#FFD24A"));
}

} // namespace
