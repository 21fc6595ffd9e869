/*
 * Tests the counter that shows an amount of a currency: its first value, counting to a new one,
 * hiding at zero, clicks and canvas order. Make builds a whole counter from real UI components,
 * joins them through designer references and keeps pointers to the parts, so tests can look at the
 * text or the icon directly. Time is moved by frames or seconds to look at a count before, during
 * and after its run.
 */
#include "Framework/UI/CurrencyControl.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

using namespace ZorvTools::UI;

namespace {

// The icon stays empty unless a test sets it, so Init is also called with a currency that has no
// icon.
struct Coins : ZorvTools::ICurrency {
    Ref<Texture> icon;
    std::string Name() const override { return "Coins"; }
    Ref<Texture> Icon() const override { return icon; }
};

class CurrencyControlTest : public TestWorld {
protected:
    /// A counter with its icon, its text value ("$" prefix) and a child canvas, hidden at 0 when hideIfNone.
    CurrencyControl& Make(bool hideIfNone) {
        // Each call builds a separate counter and points the fixture's members at it, so they
        // refer to the newest one.
        UiRect& rect = UiRect::Create("Counter");
        SceneObject& object = rect.Owner();
        icon = &object.AddComponent<UiImage>();
        SceneObject& label = SceneObject::Create("Label", &object.GetTransform());
        text = &label.AddComponent<::Text>();
        value = &label.AddComponent<UiIntTextValue>();
        SetDesignerReference(*value, "_text", *text);
        SetFields(*value, R"({"_prefix":"$"})");
        canvas = &SceneObject::Create("Canvas", &object.GetTransform()).AddComponent<Canvas>();
        CurrencyControl& control = object.AddComponent<CurrencyControl>();
        SetDesignerReference(control, "_icon", *icon);
        SetDesignerReference(control, "_value", *value);
        SetDesignerReference(control, "_childCanvas", *canvas);
        button = &object.AddComponent<Button>();
        SetDesignerReference(control, "_button", *button);
        SetFields(control, hideIfNone ? R"({"_hideIfNone":true})" : "{}");
        return control;
    }
    static void SetFields(Component& component, const std::string& json) {
        struct NoReferences : ReadContext {
            // The values given here are plain ones, so a reference resolves to null and no lookup
            // table is needed.
            Object* Resolve(JsonView, const std::type_info&) override { return nullptr; }
        } context;
        JsonDocument values = *JsonDocument::Parse(json);
        ReadFields(component.Type().Fields(), FieldSelf(&component), values.Root(), context);
        ASSERT_EQ(context.Error(), "");
    }

    UiImage* icon = nullptr;
    ::Text* text = nullptr;
    UiIntTextValue* value = nullptr;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
};

TEST_F(CurrencyControlTest, InitShowsIconAndValueAtOnce) {
    CurrencyControl& control = Make(false);
    Coins coins;
    coins.icon = &Assets::Create<Texture>(Image(2, 2, glm::u8vec4(255)));
    control.Init(coins, 120);
    EXPECT_EQ(icon->GetTexture(), coins.icon);
    EXPECT_EQ(text->GetText(), "$120");
    EXPECT_EQ(control.RectTransform().Get(), control.Owner().GetComponent<UiRect>());
}

TEST_F(CurrencyControlTest, CountsToTheNewValueInRealTime) {
    CurrencyControl& control = Make(false);
    control.SetValueTo(10);
    // World time stands still from here, so progress shows that the count follows real time.
    world.SetTimeScale(0);
    // The count goes from 10 to 110 in one second: after 3 frames it is somewhere between, and
    // after 70 more it is done.
    control.SetValueTo(110, 1.0f);
    Step(3);
    EXPECT_GT(value->Value(), 10);
    EXPECT_LT(value->Value(), 110);
    Step(70);
    EXPECT_EQ(text->GetText(), "$110");
    EXPECT_FALSE(value->IsCounting());
}

TEST_F(CurrencyControlTest, AnInstantValueStopsARunningCount) {
    for (bool byInit : {false, true}) {
        CurrencyControl& control = Make(false);
        control.SetValueTo(100, 1.0f);
        Step(5);
        Coins coins;
        if (byInit)
            control.Init(coins, 7);
        else
            control.SetValueTo(7);
        // Longer than the one second the first count was given, so a count that survived would
        // have replaced 7 with 100 by now.
        StepSeconds(1.5);
        EXPECT_EQ(text->GetText(), "$7") << (byInit ? "Init" : "SetValueTo");
    }
}

TEST_F(CurrencyControlTest, HidesAtNoneAfterTheCountUnlessAValueComesFirst) {
    CurrencyControl& control = Make(true);
    Coins coins;
    control.Init(coins, 0);
    // An instant zero hides at once, since there is no count to wait for.
    EXPECT_FALSE(control.Owner().ActiveSelf());
    control.SetValueTo(5);
    EXPECT_TRUE(control.Owner().ActiveSelf());

    // The count takes 0.5 seconds: at 0.3 the counter still shows, and at 0.6 it has ended and the
    // counter is hidden.
    control.SetValueTo(0, 0.5f);
    StepSeconds(0.3);
    EXPECT_TRUE(control.Owner().ActiveSelf()) << "stays while counting down";
    StepSeconds(0.3);
    EXPECT_FALSE(control.Owner().ActiveSelf());

    control.SetValueTo(3);
    control.SetValueTo(0, 0.5f);
    StepSeconds(0.2);
    // Comes 0.2 seconds into a count of 0.5. The check at 0.7 lies past the moment when the old
    // hide would have happened.
    control.SetValueTo(9);
    StepSeconds(0.5);
    EXPECT_TRUE(control.Owner().ActiveSelf()) << "a newer value cancels the pending hide";
    EXPECT_EQ(text->GetText(), "$9");
}

TEST_F(CurrencyControlTest, ClicksAndInteractableGoThroughItsButton) {
    CurrencyControl& control = Make(false);
    int clicks = 0;
    control.OnClick().Add(&control, [&] { ++clicks; });
    // Raised on the button itself, so the handler added through the control proves that the two
    // are connected.
    button->Clicked.Raise();
    EXPECT_EQ(clicks, 1);
    control.SetInteractable(false);
    EXPECT_FALSE(button->Interactable());
}

TEST_F(CurrencyControlTest, OnTopLiftsTheChildCanvas) {
    CurrencyControl& control = Make(false);
    control.SetOnTop(true);
    // The order moves between two fixed values, 100 on top and 50 otherwise.
    EXPECT_EQ(canvas->Order(), 100);
    control.SetOnTop(false);
    EXPECT_EQ(canvas->Order(), 50);
}

} // namespace
