/*
 * Opens small screens from scenes, sends them taps and the back key, and checks stacking,
 * callbacks, results and the transit shadow. Show loads the scene, the screen receives its input
 * in OnLoaded, and the base's part of loading then switches input on and runs the shown callback.
 * Closing goes the other way: input off, scene unloaded, then the result handed to its callback.
 * Without the shadow, loading takes frames, and so does unloading, so the tests step the world
 * between a request and its effect.
 */
#include "Framework/UI/UiScreen.h"

#include "Engine/Content/Resources.h"
#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Ui/Controls/Button.h"
#include "Framework/BackButton/BackButtonController.h"
#include "Framework/BackButton/BackButtonEventSystemHandler.h"
#include "Framework/DesignerReference.h"
#include "Framework/FrameworkContent.h"
#include "Framework/Input/ZorvInput.h"
#include "Support/TestWorld.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using ZorvTools::BackButtonController;
using ZorvTools::IBackButtonPressedEventArgs;
using ZorvTools::UI::UiScreen;
using ZorvTools::UI::UiScreenLayout;

// Filled in member order with braces, so {"held", true} asks for a held entrance and {"shaded"}
// leaves it off.
struct ProbeInput {
    std::string title;
    bool holdEntrance = false; ///< leaves the base's part of loading to the test, as an entrance animation would
};

// Tells which path closed the screen: "button", "back" or a text chosen by the test.
struct ProbeOutput {
    std::string closedBy;
};

/// A screen as the game writes one: closes with its button, or with the back key while its input is on.
class ProbeScreen : public UiScreen<ProbeScreen, ProbeInput, ProbeOutput> {
public:
    // Makes the private reference known by name so that content can fill it. OnLoaded dereferences
    // it, so it has to be set by then.
    static void Describe(Fields<ProbeScreen>& fields) { fields.Add("_closeButton", &ProbeScreen::_closeButton); }

    void OnBackButtonPressed(IBackButtonPressedEventArgs&) override {
        // A press is counted even when it is then ignored. The group check keeps the screen open
        // while its input is off, for instance during a held entrance.
        ++backPresses;
        if (UiGroup::InteractableAt(Owner()))
            Close({"back"});
    }

    /// Closes as the screen's own code would.
    void CloseWith(std::string closedBy) { Close({std::move(closedBy)}); }
    /// Ends a held entrance: the base's part of loading.
    void FinishEntrance() { ScreenBase::OnLoaded(*input); }

    std::optional<ProbeInput> input;
    int backPresses = 0;

protected:
    void OnLoaded(ProbeInput parameters) override {
        // Stored before anything else, since FinishEntrance and listeners of ScreenClosing read it
        // later.
        input = parameters;
        _closeButton->Clicked.Add(this, [this] { Close({"button"}); });
        // Until the base's part has run, input stays off and the shown callback waits. A held
        // entrance leaves that call to FinishEntrance.
        if (!parameters.holdEntrance)
            ScreenBase::OnLoaded(parameters);
    }

    void Close(ProbeOutput result = {}) override {
        // Announces the closing through ScreenClosing straight away, before the base starts to
        // unload, so listeners hear of it well ahead of the result.
        ClosingStarted();
        ScreenBase::Close(std::move(result));
    }

private:
    Ref<Button> _closeButton;
};
// The base is a template instance of its own for each screen type, so it is registered too and
// named as the screen's parent.
REGISTER_COMPONENT(ProbeScreen::ScreenBase, Component);
REGISTER_COMPONENT(ProbeScreen, ProbeScreen::ScreenBase);

/// A screen kept out of the stacking, with text records.
class QuietScreen : public UiScreen<QuietScreen, std::string, std::string> {
public:
    using ScreenBase::Close;
};
REGISTER_COMPONENT(QuietScreen::ScreenBase, Component);
REGISTER_COMPONENT(QuietScreen, QuietScreen::ScreenBase);

/// A screen whose scene content lacks.
class MissingScreen : public UiScreen<MissingScreen, std::string, std::string> {};
REGISTER_COMPONENT(MissingScreen::ScreenBase, Component);
REGISTER_COMPONENT(MissingScreen, MissingScreen::ScreenBase);

/// Screens opened from the fixture scenes, under the real pointer and back-button input, drawn by the interface
/// camera.
class UiScreenTest : public TestWorld {
protected:
    // Members are built before this body runs, so the controls, the pointer and the back handler
    // already exist when they are wired together here.
    UiScreenTest() {
        Resources::InstallSceneBuilder(world);
        ZorvTools::UiCamera& uiCamera = SceneObject::Create("UiCamera").AddComponent<ZorvTools::UiCamera>();
        camera = uiCamera.GetCamera().Get();
        camera->SetProjection(Projection::Orthographic);
        // The near plane lies behind the camera, so screens at negative plane distances such as
        // -50 still fall inside the view.
        camera->SetNearPlane(-1000.0f);
        // At one world unit per pixel and a half-height of 960, a camera at y 960 puts the bottom
        // edge of the view at world y 0, so world and screen heights agree.
        camera->Owner().GetTransform().SetPosition({540.0f, 960.0f, 0.0f});

        SceneObject& object = SceneObject::Create("Input");
        // Switched off while the reference is set, so the component becomes active only once
        // _inputSystem is in place.
        object.SetActive(false);
        auto& input = object.AddComponent<ZorvTools::Input::ZorvInput>();
        SetDesignerReference(input, "_inputSystem", events);
        SetDesignerReference(backHandler, "_eventSystem", events);
        object.SetActive(true);
        Step();
    }

    /// Opens a probe screen and steps until its scene has loaded.
    ProbeScreen& Open(std::string title, std::vector<std::string>* results = nullptr) {
        ProbeScreen* shown = nullptr;
        ProbeScreen::Show(
            {std::move(title)},
            [results](ProbeOutput output) {
                // The result arrives after Open has returned, so the vector is held by pointer and
                // has to outlive the screen.
                if (results)
                    results->push_back(output.closedBy);
            },
            false, {}, [&shown](ProbeScreen& screen) { shown = &screen; });
        // Enough frames for the scene to load and the base's part to finish. The shown callback
        // writes to a local variable, so it must run before this method returns.
        Step(3);
        EXPECT_NE(shown, nullptr) << "the shown callback ran";
        return *shown;
    }

    // A frame passes after the press and another after the release, so the two are seen as
    // separate events.
    void Tap(Vector2 point) {
        int finger = fingers.Press(point);
        Step();
        fingers.Release(finger);
        Step();
    }

    FrameworkContent content;
    Controls& controls = Controls::Install(world);
    PointerInput& events = SceneObject::Create("EventSystem").AddComponent<PointerInput>();
    // Added to the object that events creates, so it has to stay declared after events.
    ZorvTools::BackButtonEventSystemHandler& backHandler =
        events.Owner().AddComponent<ZorvTools::BackButtonEventSystemHandler>();
    SyntheticInput fingers;
    Camera* camera = nullptr;
};

/// A transit shadow that shows at once and notes what it was asked.
class Shadow : public ZorvTools::UI::ITransitShadow {
public:
    // Calls shown before returning, so a screen opened under this shadow can load within the Show
    // call itself.
    void ShowTransitShadow(float delay, std::function<void()> shown) override {
        calls.push_back("show after " + std::to_string(int(delay)));
        shown();
    }
    void HideTransitShadow() override { calls.push_back("hide"); }

    std::vector<std::string> calls;
};

// Lists the stacked screens in the layout's own order, as texts such as "11 at -50". The distance
// is cut to a whole number, so a fraction would not show.
std::vector<std::string> OrderAndDistances() {
    std::vector<std::string> stack;
    for (auto* screen : UiScreenLayout::Screens())
        stack.push_back(std::to_string(screen->Order()) + " at " + std::to_string(int(screen->PlaneDistance())));
    return stack;
}

TEST_F(UiScreenTest, OpensFromItsSceneTakesATapAndTheBackKeyAndClosesWithAResult) {
    std::vector<std::string> results;
    ProbeScreen& screen = Open("Fresh donuts", &results);
    ASSERT_TRUE(screen.input);
    EXPECT_EQ(screen.input->title, "Fresh donuts");
    EXPECT_EQ(UiScreenLayout::FindScreen<ProbeScreen>(), &screen);
    EXPECT_EQ(screen.Owner().GetScene()->Name(), "ProbeScreen");
    Canvas& canvas = *screen.Owner().GetComponent<Canvas>();
    EXPECT_EQ(canvas.Mode(), CanvasMode::Camera);
    EXPECT_EQ(canvas.GetCamera().Get(), camera);
    EXPECT_EQ(BackButtonController::Instance().Count(), 1);

    std::vector<std::string> closing;
    // Registered under events, which lives on after the screen has gone.
    screen.ScreenClosing.Add(&events, [&closing](ProbeScreen& closed) { closing.push_back(closed.input->title); });
    // The centre of the screen lies on the close button, as the result "button" confirms further
    // down.
    Tap(GameScreen::Size() / 2.0f);
    EXPECT_EQ(closing, std::vector<std::string>{"Fresh donuts"}) << "closing starts with the tap";
    Step(3);
    EXPECT_EQ(results, std::vector<std::string>{"button"});
    EXPECT_EQ(world.FindScene("ProbeScreen"), nullptr);
    EXPECT_TRUE(UiScreenLayout::Screens().empty());
    EXPECT_EQ(BackButtonController::Instance().Count(), 0);

    // The same type opens a second time, which depends on the first closing having emptied both
    // the layout and the back-button list. Results go on in the same vector, so "back" follows
    // "button".
    ProbeScreen& again = Open("Second", &results);
    fingers.KeyTap(Key::Escape);
    Step(5);
    EXPECT_EQ(results, (std::vector<std::string>{"button", "back"}));
    EXPECT_EQ(world.FindScene("ProbeScreen"), nullptr);
    (void)again;
}

TEST_F(UiScreenTest, ScreensStackAboveTheOpenOnesAndReuseTheOrderOfAClosedOne) {
    // The first screen takes the start plus one, so 10 gives 11. Another on top adds one to the
    // order and takes one from the plane distance: 12 and -51 after 11 and -50.
    UiScreenLayout::SetOrderStart(10);
    ProbeScreen& lower = Open("lower");
    ProbeScreen& upper = Open("upper");
    EXPECT_EQ(OrderAndDistances(), (std::vector<std::string>{"11 at -50", "12 at -51"}));
    upper.CloseWith("");
    Step(3);
    // With the upper screen gone, the next one gets 12 and -51 again and not 13 and -52.
    Open("next");
    EXPECT_EQ(OrderAndDistances(), (std::vector<std::string>{"11 at -50", "12 at -51"}));
    // Two screens of this type are open, and the search returns the one opened first.
    EXPECT_EQ(UiScreenLayout::FindScreen<ProbeScreen>(), &lower);
    EXPECT_EQ(UiScreenLayout::FindScreen<QuietScreen>(), nullptr);
}

TEST_F(UiScreenTest, AnExcludedScreenKeepsItsSceneOrderAndIsNeverOfferedTheBackKey) {
    QuietScreen* quiet = nullptr;
    std::vector<std::string> results;
    QuietScreen::Show(
        "map-7", [&results](std::string result) { results.push_back(result); }, false, {},
        [&quiet](QuietScreen& screen) { quiet = &screen; });
    Step(3);
    ASSERT_NE(quiet, nullptr) << "the screen on a later root object is found";
    EXPECT_TRUE(UiScreenLayout::Screens().empty());
    EXPECT_EQ(UiScreenLayout::FindScreen<QuietScreen>(), nullptr);
    EXPECT_EQ(BackButtonController::Instance().Count(), 0);
    // Order 40 and distance -7 come from the scene; the layout leaves them alone for a screen
    // outside the stack.
    EXPECT_EQ(quiet->Order(), 40);
    EXPECT_EQ(quiet->PlaneDistance(), -7.0f);
    quiet->Close("skin-2");
    // Comes before the unloading has finished, so a closing already under way must neither restart
    // nor take the newer result.
    quiet->Close("skin-3");
    Step(3);
    EXPECT_EQ(results, std::vector<std::string>{"skin-2"}) << "the base closes once";
    EXPECT_EQ(log.Count(LogLevel::Warning, "Quiet doesn't have Root Group! PLease, fix!"), 3)
        << "at each input switch: off and on while opening, off when closing";
}

TEST_F(UiScreenTest, TheResultReachesListenersThatOutliveTheScreenAfterItsSceneIsGone) {
    ProbeScreen& screen = Open("title");
    std::vector<std::string> heard;
    bool sceneGone = false;
    screen.ScreenClosed.Add(&events, [&](ProbeOutput output) {
        sceneGone = world.FindScene("ProbeScreen") == nullptr;
        heard.push_back(output.closedBy);
    });
    // This listener belongs to the screen and is dropped with it when the scene unloads, so
    // "screen code" never reaches heard. The one registered under events is still called.
    screen.ScreenClosed.Add(&screen, [&](ProbeOutput output) { heard.push_back("screen " + output.closedBy); });
    screen.CloseWith("code");
    Step(3);
    EXPECT_EQ(heard, std::vector<std::string>{"code"});
    EXPECT_TRUE(sceneGone);
}

TEST_F(UiScreenTest, TheShownCallbackWaitsForTheEntranceAndRunsOnceWhileOtherScenesLoadAround) {
    int shown = 0;
    // Another scene loads at the same time, so the waiting Show receives a load notice that is not
    // its own and has to pass over it.
    world.LoadSceneAsync("QuietScreen");
    ProbeScreen::Show({"held", true}, {}, false, {}, [&shown](ProbeScreen&) { ++shown; });
    Step(3);
    // The screen is already in the layout and has its input while the entrance is held; only the
    // callback and the root group's input wait.
    ProbeScreen* screen = UiScreenLayout::FindScreen<ProbeScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->input) << "the other scene's notice was passed over";
    UiGroup& root = *screen->Owner().GetComponent<UiGroup>();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(root.Interactable()) << "input waits for the entrance";
    screen->FinishEntrance();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(root.Interactable());
    // Ending the entrance again must not repeat the callback, which is used up by its first run.
    screen->FinishEntrance();
    EXPECT_EQ(shown, 1);
}

TEST_F(UiScreenTest, UnderTheTransitShadowTheSceneLoadsAtOnceAndTheShadowLiftsJustAfter) {
    Shadow shadow;
    ZorvTools::UI::SetTransitShadow(&shadow);
    std::vector<std::string> order;
    // Under the shadow everything happens inside Show: the shadow covers the view, the transit
    // callback runs, the scene loads, and the shown callback follows. The transit callback finds
    // no scene yet, hence the 0 in its text.
    ProbeScreen::Show(
        {"shaded"}, {}, true,
        [&] { order.push_back("transit, scene loaded: " + std::to_string(world.FindScene("ProbeScreen") != nullptr)); },
        [&](ProbeScreen&) { order.push_back("shown"); });
    EXPECT_EQ(order, (std::vector<std::string>{"transit, scene loaded: 0", "shown"})) << "no frame passes";
    EXPECT_EQ(shadow.calls, std::vector<std::string>{"show after 0"});
    // Hiding is not part of the Show call; it follows a moment later, within the 0.1 s stepped
    // here.
    StepSeconds(0.1);
    EXPECT_EQ(shadow.calls, (std::vector<std::string>{"show after 0", "hide"}));
    // The shadow is a local object, so the pointer kept outside the test has to be cleared before
    // the test ends.
    ZorvTools::UI::SetTransitShadow(nullptr);
}

TEST_F(UiScreenTest, AScreenWithoutASceneOpensNothingAndCallsNothingBackWithOrWithoutTheShadow) {
    Shadow shadow;
    ZorvTools::UI::SetTransitShadow(&shadow);
    int calls = 0;
    // The first pass loads over frames and the second under the shadow. Only the second asks for
    // the shadow, so a single show call is recorded for both.
    for (bool shaded : {false, true}) {
        SCOPED_TRACE(shaded ? "blocking" : "over frames");
        // Both passes fail with a message of their own, so the expectation is renewed in each.
        log.Expect("MissingScreen");
        MissingScreen::Show(
            "map-1", [&](std::string) { ++calls; }, shaded, {}, [&](MissingScreen&) { ++calls; });
        Step(3);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(shadow.calls, std::vector<std::string>{"show after 0"}) << "the shadow stays up";
    ZorvTools::UI::SetTransitShadow(nullptr);
}

TEST_F(UiScreenTest, TheInterfaceCameraSeesOneWorldUnitPerScreenPixel) {
    // The orthographic size is half the height of the view, so 960 covers 1920 units.
    EXPECT_EQ(camera->OrthographicSize(), 960.0f);
    SceneObject& object = SceneObject::Create("Other");
    // This camera exists before UiCamera is added, so it has to be taken over and not joined by a
    // second one.
    Camera& own = object.AddComponent<Camera>();
    EXPECT_EQ(object.AddComponent<ZorvTools::UiCamera>().GetCamera().Get(), &own) << "takes the object's camera";
}

} // namespace
