/*
 * Drives buttons, a toggle and button modules with a synthetic finger and checks what comes out:
 * events, haptics, sounds, animation, purchases and adverts. The fixture puts a single canvas in a
 * test world, Add places a box on it, Listen ties a button to the counters, and Tap presses a
 * point inside that box. Haptics are read as calls on the Java bridge, so tests compare the count
 * before and after. Stored settings live in a temporary folder shared by the whole suite, while
 * the world and the counters are new for each test.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/Resources.h"
#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/TempFolder.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/Ads/AdsHelper.h"
#include "Framework/DesignerReference.h"
#include "Framework/GameData/ZorvSaveData.h"
#include "Framework/UI/ClickableZorvButton.h"
#include "Framework/UI/CurrencyZorvButtonModule.h"
#include "Framework/UI/RewardedVideoZorvButtonModule.h"
#include "Framework/UI/ScalableZorvButton.h"
#include "Framework/UI/ZorvToggle.h"
#include "Framework/Vibrations/ZorvVibrationsService_Android.h"
#include "Sound/SoundQuibger.h"
#include "Support/TestWorld.h"

#include <string>

namespace ButtonsProbes {

using namespace ZorvTools::UI;

/// A button that keeps the base press handling, as the tab buttons do.
class PlainButton : public ZorvButton {};

} // namespace ButtonsProbes

REGISTER_COMPONENT(ButtonsProbes::PlainButton, ZorvTools::UI::ZorvButton);

namespace ButtonsProbes {

/// Sets plain designer values of a component from a JSON object, as a scene's content would.
void SetDesignerValues(Component& component, const std::string& json) {
    ReadContext context;
    JsonDocument values = *JsonDocument::Parse(json);
    // The keys are the names in the component's own field table, such as "_muteHaptics". Callers
    // pass "{}" to keep the defaults.
    ReadFields(component.Type().Fields(), FieldSelf(&component), values.Root(), context);
    // A failed ASSERT leaves only this helper, so the calling test carries on after it.
    ASSERT_EQ(context.Error(), "");
}

/// One overlay canvas with the real pointer system, fingers at game-screen points, the phone's haptics counted.
class ButtonsTest : public TestWorld {
protected:
    // The settings object is built on the folder's path, so the folder has to exist first and, at
    // the end, go last.
    static void SetUpTestSuite() {
        folder = new TempFolder();
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder->Path()));
    }
    static void TearDownTestSuite() {
        StoredSettings::SetCurrent(nullptr);
        delete folder;
    }

    void SetUp() override {
        bridge = &JavaBridge::Install(world);
        // The Android service is the one registered, because its pulses show up as calls on the
        // bridge installed just above.
        ZorvTools::ZorvVibrations::ZorvVibrationsService::Register(
            std::make_unique<ZorvTools::ZorvVibrations::ZorvVibrationsService_Android>());
        UiRect& rect = UiRect::Create("Canvas");
        rect.Owner().SetLayer(5);
        rect.Owner().AddComponent<Canvas>();
        screen = &rect.GetTransform();
    }

    /// A box at (100, 100) of 400 by 300 with a T on it.
    template <class T>
    T& Add(std::string name = "Button") {
        UiRect& rect = UiRect::Create(std::move(name), screen);
        // With anchors and pivot at zero the position is the box's corner, so the box spans 100 to
        // 500 across and 100 to 400 upwards.
        rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
        rect.SetPivot(Vector2(0.0f));
        rect.SetSizeDelta({400, 300});
        rect.SetAnchoredPosition({100, 100});
        // The toggle test also uses this image as the toggle's background.
        rect.Owner().AddComponent<UiImage>();
        return rect.Owner().AddComponent<T>();
    }

    // The handlers add to counters shared by the whole fixture, so a test that listens to several
    // buttons in a loop has to reset them for each round.
    void Listen(ZorvButton& button) {
        button.PressedDown.Add(&button, [this](PointerEvent&) { ++presses; });
        button.GoesUp.Add(&button, [this](PointerEvent&) { ++releases; });
        button.OnClick().Add(&button, [this] { ++clicks; });
    }

    /// Down, held for frames, then up.
    void Tap(int heldFrames = 1) {
        // The point lies inside the box that Add places, with room to spare when a pressed button
        // shrinks.
        int finger = fingers.Press({200, 250});
        // The button has these frames to react while held. The last Step is needed for the release
        // to be handled before the caller checks anything.
        Step(heldFrames);
        fingers.Release(finger);
        Step();
    }

    // Counts all calls on the bridge since it was installed, so a test takes a first reading and
    // compares with that.
    size_t Haptics() const { return bridge->Calls().size(); }

    static inline TempFolder* folder = nullptr;
    JavaBridge* bridge = nullptr;
    // These initializers run in the order written when the fixture is constructed, before SetUp
    // creates the canvas.
    Controls& controls = Controls::Install(world);
    PointerInput& events = SceneObject::Create("Events").AddComponent<PointerInput>();
    SyntheticInput fingers;
    Transform* screen = nullptr;
    int presses = 0;
    int releases = 0;
    int clicks = 0;
};

TEST_F(ButtonsTest, PressesGiveEventsAndHapticsAndOnlyThePlainButtonAnswersWhileNotInteractable) {
    enum class Kind { Plain, Clickable, Scalable };
    struct Case {
        const char* name;
        Kind kind;
        bool interactable;
        bool muteHaptics;
        int heldFrames;
        int events; ///< presses, releases
        int clicks;
        size_t haptics;
    };
    // A press of 18 frames gives a second haptic where one frame gives a single one. The "plain
    // not interactable" row is the odd one: press, release and haptic still come, and only the
    // click is held back.
    const Case cases[] = {
        {"plain short press", Kind::Plain, true, false, 1, 1, 1, 1},
        {"plain long press", Kind::Plain, true, false, 18, 1, 1, 2},
        {"plain muted", Kind::Plain, true, true, 18, 1, 1, 0},
        {"plain not interactable", Kind::Plain, false, false, 1, 1, 0, 1},
        {"clickable", Kind::Clickable, true, false, 1, 1, 1, 1},
        {"clickable not interactable", Kind::Clickable, false, false, 1, 0, 0, 0},
        {"scalable long press", Kind::Scalable, true, false, 18, 1, 1, 2},
        {"scalable not interactable", Kind::Scalable, false, false, 18, 0, 0, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The casts give the three branches one common type, which the conditional operator needs.
        ZorvButton* button = row.kind == Kind::Plain       ? static_cast<ZorvButton*>(&Add<PlainButton>())
                             : row.kind == Kind::Clickable ? static_cast<ZorvButton*>(&Add<ClickableZorvButton>())
                                                           : static_cast<ZorvButton*>(&Add<ScalableZorvButton>());
        button->Reset();
        button->SetInteractable(row.interactable);
        SetDesignerValues(*button, row.muteHaptics ? R"({"_muteHaptics":true})" : "{}");
        Listen(*button);
        presses = releases = clicks = 0;
        // Taken after the button is set up, so the difference below belongs to this row's tap.
        size_t before = Haptics();
        Step();

        Tap(row.heldFrames);
        EXPECT_EQ(presses, row.events);
        EXPECT_EQ(releases, row.events);
        EXPECT_EQ(clicks, row.clicks);
        EXPECT_EQ(Haptics() - before, row.haptics);
        // The next row's button takes the same place, so this one has to be gone at once or two
        // would lie under the finger.
        world.DestroyImmediate(button->Owner());
    }
}

TEST_F(ButtonsTest, ClickableSquashesItsHeightWhilePressed) {
    ClickableZorvButton& button = Add<ClickableZorvButton>();
    button.Reset();
    UiRect& rect = *button.Owner().GetComponent<UiRect>();
    Step();

    int finger = fingers.Press({200, 250});
    Step();
    // The height loses 15 of its 300 while the width stays. A single frame is enough in both
    // directions, so nothing is eased here.
    EXPECT_EQ(rect.SizeDelta(), Vector2(400, 285));
    fingers.Release(finger);
    Step();
    EXPECT_EQ(rect.SizeDelta(), Vector2(400, 300));
}

TEST_F(ButtonsTest, ScalableEasesInUnscaledTimeAndItsTweensDieWithIt) {
    ScalableZorvButton& button = Add<ScalableZorvButton>();
    Transform& transform = button.GetTransform();
    // At scale 0 no scaled time passes, so a tween that still moves must be running on unscaled
    // time.
    Time::SetScale(0);
    Step();

    int finger = fingers.Press({200, 250});
    Step(12);
    // Twelve frames are enough for the press to finish: x and y reach 0.9 and z is left at 1.
    EXPECT_EQ(transform.LocalScale(), Vector3(0.9f, 0.9f, 1.0f));
    fingers.Release(finger);
    // Two frames leave the release tween unfinished, so there is still something for Kill to find.
    Step(2);
    EXPECT_GT(Tweens::Kill(&button), 0) << "the release tween is tagged with the button";

    fingers.Press({200, 250});
    Step();
    ASSERT_GT(Tweens::ActiveCount(), 0) << "the press tween is running";
    // The button goes while its press tween is under way. The frames after it would show a tween
    // that outlived its target.
    world.DestroyImmediate(button.Owner());
    Step(12);
    EXPECT_EQ(Tweens::ActiveCount(), 0) << "the button's tweens died with it";
}

TEST_F(ButtonsTest, AButtonSwitchedOffWhileHeldComesBackToRestOnRelease) {
    for (bool scalable : {false, true}) {
        SCOPED_TRACE(scalable ? "scalable" : "clickable");
        ZorvButton& button = scalable ? static_cast<ZorvButton&>(Add<ScalableZorvButton>())
                                      : static_cast<ZorvButton&>(Add<ClickableZorvButton>());
        button.Reset();
        UiRect& rect = *button.Owner().GetComponent<UiRect>();
        Listen(button);
        releases = 0;
        Step();

        int finger = fingers.Press({200, 250});
        Step(12);
        // Confirms that the press changed the look before testing its return: the scalable kind is
        // judged by its scale against 1, the clickable kind by its height against 300.
        ASSERT_NE(scalable ? rect.GetTransform().LocalScale().x : rect.SizeDelta().y, scalable ? 1.0f : 300.0f);
        // Switching off between press and release is the point of the test: the look must recover
        // although the release is not reported.
        button.SetInteractable(false);
        fingers.Release(finger);
        Step(12);
        EXPECT_EQ(rect.SizeDelta(), Vector2(400, 300));
        EXPECT_EQ(rect.GetTransform().LocalScale(), Vector3(1.0f));
        EXPECT_EQ(releases, 0) << "a button that is off still reports nothing";
        world.DestroyImmediate(button.Owner());
    }
}

TEST_F(ButtonsTest, ButtonsAndSwitchesWithoutASoundOfTheirOwnPlayTheDefaultClicks) {
    // The audio system and the sound prefab come before the button, so the singleton and its "Sfx"
    // source exist when the first click asks for a sound.
    AudioSystem::Install(world, AudioOutput::Capture);
    Resources::Instantiate("SoundQuibger");
    AudioSource& effects =
        *Quib::SoundQuibger::SoundQuibger::Instance()->Owner().Find("Sfx")->GetComponent<AudioSource>();
    PlainButton& button = Add<PlainButton>();
    button.Reset();
    Step();
    Tap();
    EXPECT_EQ(effects.VoiceCount(), 1);
    world.DestroyImmediate(button.Owner());
    // A second of silence lets the first click's voice end, so the count of 1 below belongs to the
    // toggle.
    StepSeconds(1);

    ZorvToggle& toggle = Add<ZorvToggle>("Toggle");
    toggle.InitWith(true);
    Step();
    Tap();
    EXPECT_EQ(effects.VoiceCount(), 1);
}

TEST_F(ButtonsTest, AlphaLivesInTheGroupAndIsZeroWithoutOne) {
    PlainButton& button = Add<PlainButton>();
    ZorvToggle& toggle = Add<ZorvToggle>("Toggle");
    // Neither element has been Reset yet, so there is no group to hold the alpha: the write is
    // lost and reading gives 0.
    for (IZorvUi* element : {static_cast<IZorvUi*>(&button), static_cast<IZorvUi*>(&toggle)}) {
        element->SetAlpha(0.5f);
        EXPECT_EQ(element->Alpha(), 0.0f);
    }
    // After Reset each element has a group, and the same calls now store and return the value.
    button.Reset();
    toggle.Reset();
    button.SetAlpha(0.25f);
    EXPECT_EQ(button.Owner().GetComponent<UiGroup>()->Alpha(), 0.25f);
    EXPECT_EQ(button.Alpha(), 0.25f);
    toggle.SetAlpha(0.75f);
    EXPECT_EQ(toggle.Alpha(), 0.75f);
}

TEST_F(ButtonsTest, CurrencyModuleBuysOnceWithEnoughMoneyAndReportsWhatIsMissing) {
    struct Case {
        const char* name;
        bool autoCharge;
        int balance;
        int notEnough; ///< the amount reported missing, 0 for none
        int successes;
        int balanceAfter;
    };
    // The price is 50. With 30 in hand 20 is missing and the balance stays; with 50 the purchase
    // leaves 0. The last row keeps its 50, so money alone would allow a second purchase and only
    // the one-time rule stops it.
    const Case cases[] = {
        {"too little", true, 30, 20, 0, 30},
        {"enough", true, 50, 0, 1, 0},
        {"enough without charging", false, 50, 0, 1, 50},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The save data is a singleton that outlives each row's button, so the balance is set anew
        // every time.
        ZorvSaveData::Instance().SetCurrency(1, row.balance, "test");
        PlainButton& button = Add<PlainButton>();
        CurrencyZorvButtonModule& module = button.Owner().AddComponent<CurrencyZorvButtonModule>();
        SetDesignerValues(module, row.autoCharge ? "{}" : R"({"_isAutoCharge":false})");
        module.Init(1, 50);
        int missing = 0, successes = 0;
        // The amount is assigned and not added up, so two refused taps still leave 20.
        module.NotEnough.Add(&module, [&](int amount) { missing = amount; });
        module.SuccessPurchase.Add(&module, [&] { ++successes; });
        Step();

        // The second tap tests repetition: it must neither buy again nor, with the balance at 0,
        // report anything missing.
        Tap();
        Tap();
        EXPECT_EQ(missing, row.notEnough);
        EXPECT_EQ(successes, row.successes) << "a one-time module buys once";
        EXPECT_EQ(ZorvSaveData::Instance().GetCurrency(1), row.balanceAfter);
        EXPECT_EQ(module.Button().Get(), &button);
        world.DestroyImmediate(button.Owner());
    }
}

TEST_F(ButtonsTest, AModuleWithoutAButtonReportsIt) {
    // Expected before the component is added, because no frame is stepped afterwards in which it
    // could be caught.
    log.Expect("ZorvTools::UI::CurrencyZorvButtonModule requires an any ZorvButton to bind to.");
    SceneObject::Create("Lonely").AddComponent<CurrencyZorvButtonModule>();
}

TEST_F(ButtonsTest, ToggleShowsItsInitialValueAtOnceSilentlyAndSlidesWithAHapticAfterwards) {
    ZorvToggle& toggle = Add<ZorvToggle>("Toggle");
    UiImage& knob = UiRect::Create("Knob", &toggle.GetTransform()).Owner().AddComponent<UiImage>();
    UiImage& back = *toggle.Owner().GetComponent<UiImage>();
    SetDesignerReference(toggle, "_switch", knob);
    SetDesignerReference(toggle, "_back", back);
    // The two ends lie 80 apart, which leaves the slide room to be seen halfway.
    SetDesignerValues(toggle, R"({"_onPosition":[40,0,0],"_offPosition":[-40,0,0]})");
    size_t before = Haptics();

    toggle.InitWith(true);
    EXPECT_TRUE(toggle.IsOn());
    // Checked without a Step in between, so the first value must be applied inside InitWith
    // itself.
    EXPECT_EQ(knob.GetTransform().LocalPosition(), Vector3(40, 0, 0));
    EXPECT_EQ(back.GetColor(), Color(0, 1, 0, 1));
    StepSeconds(0.5);
    EXPECT_EQ(knob.GetTransform().LocalPosition(), Vector3(40, 0, 0)) << "the slide goes to the same end";
    EXPECT_EQ(Haptics(), before);

    // This tap goes through the pointer like a player's, flips the value to off and adds exactly
    // one haptic.
    Tap();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(Haptics(), before + 1);
    // Only the two frames of Tap have passed, so the knob has not yet reached its end at -40.
    EXPECT_GT(knob.GetTransform().LocalPosition().x, -40.0f) << "still sliding";
    StepSeconds(0.5);
    EXPECT_EQ(knob.GetTransform().LocalPosition(), Vector3(-40, 0, 0));
    EXPECT_EQ(back.GetColor(), Color(1, 0, 0, 1));
}

TEST_F(ButtonsTest, RewardedModuleShowsReadinessAndStopsAskingAfterAWatchedAdvert) {
    ZorvTools::AdsHelper::SetIsAdsSimulationEnabled(true);
    PlainButton& button = Add<PlainButton>();
    SceneObject& ready = SceneObject::Create("Ready");
    SceneObject& loading = SceneObject::Create("Loading");
    // The module is wired while its object is inactive, so its references and placement are in
    // place before activation below starts the first check.
    button.Owner().SetActive(false);
    RewardedVideoZorvButtonModule& module = button.Owner().AddComponent<RewardedVideoZorvButtonModule>();
    SetDesignerReference(module, "_adsReadyView", ready);
    SetDesignerReference(module, "_adsLoadingView", loading);
    module.SetAdsPlacement("x_money");
    // The names are kept in order, because starting must be reported before the result.
    std::vector<std::string> calls;
    module.AdsImpressionStarting.Add(&module, [&](RewardedVideoZorvButtonModule&) { calls.push_back("starting"); });
    module.AdImpressionComplete.Add(
        &module, [&](RewardedVideoZorvButtonModule&, bool watched) { calls.push_back(watched ? "watched" : "not"); });
    button.Owner().SetActive(true);
    EXPECT_TRUE(module.IsAdsAvailable()) << "the first check happens at once";
    EXPECT_TRUE(ready.ActiveSelf());
    EXPECT_FALSE(loading.ActiveSelf());
    EXPECT_TRUE(module.IsPolling());
    Step();

    Tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"starting", "watched"}));
    // A watched advert ends the polling, so nothing refreshes the two views afterwards and they
    // stay as they were.
    EXPECT_FALSE(module.IsPolling());
    EXPECT_TRUE(ready.ActiveSelf()) << "the views keep their last state";
    // The switch is static and would otherwise stay on for the tests that follow.
    ZorvTools::AdsHelper::SetIsAdsSimulationEnabled(false);
}

} // namespace ButtonsProbes
