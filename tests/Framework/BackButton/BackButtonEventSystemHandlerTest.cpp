/*
 * These tests send simulated key taps through the interface's input and check which screen on the
 * back-button chain hears them. The fixture builds the input objects, connects their references
 * and runs a frame before a test begins. Each tap then returns the names noted by the screens, and
 * switching the interface input off must keep that list empty.
 */
#include "Framework/BackButton/BackButtonEventSystemHandler.h"

#include "Engine/Input/Controls.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/BackButton/BackButtonController.h"
#include "Framework/BackButton/BackButtonPressedEventArgsExtensions.h"
#include "Framework/DesignerReference.h"
#include "Framework/Input/ZorvInput.h"
#include "Support/TestWorld.h"

#include <string>
#include <vector>

namespace {

using ZorvTools::BackButtonController;
using ZorvTools::BackButtonEventSystemHandler;
using ZorvTools::IBackButtonHandler;
using ZorvTools::IBackButtonPressedEventArgs;
using ZorvTools::Input::ZorvInput;

/// A screen that consumes each press and notes it.
class Screen : public IBackButtonHandler {
public:
    explicit Screen(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
        _calls.push_back(_name);
        // Suppressing stops the press here without holding the screen, so the same screen can hear
        // the next tap.
        ZorvTools::BackButtonPressedEventArgsExtensions::Suppress(args);
    }

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

/// The interface's input, the framework input over it and the back-button handler following it, as a scene has them.
class BackButtonEventSystemHandlerTest : public TestWorld {
protected:
    BackButtonEventSystemHandlerTest() {
        SceneObject& object = SceneObject::Create("Input");
        // Kept inactive until the reference is filled in, so the component does not become active
        // without its input system.
        object.SetActive(false);
        ZorvInput& input = object.AddComponent<ZorvInput>();
        SetDesignerReference(input, "_inputSystem", events);
        SetDesignerReference(handler, "_eventSystem", events);
        object.SetActive(true);
        Step();
    }

    /// Who heard one tap of the key.
    std::vector<std::string> Tap(Key key) {
        calls.clear();
        keys.KeyTap(key);
        // The names are read after two frames, so a tap handled more than once would show up as a
        // repeated name.
        Step(2);
        return calls;
    }

    Controls& controls = Controls::Install(world);
    PointerInput& events = SceneObject::Create("EventSystem").AddComponent<PointerInput>();
    // Sits on the same object as the interface input, so it has to be declared after it.
    BackButtonEventSystemHandler& handler = events.Owner().AddComponent<BackButtonEventSystemHandler>();
    SyntheticInput keys;
    std::vector<std::string> calls;
    // Both screens keep a reference to the list above, which must therefore be declared first.
    Screen options{"options", calls}, shop{"shop", calls};
    BackButtonController& chain = BackButtonController::Instance();
};

using Names = std::vector<std::string>;

TEST_F(BackButtonEventSystemHandlerTest, EscapeAndThePhoneKeyReachTheTopScreenOncePerTap) {
    EXPECT_EQ(Tap(Key::Escape), Names{}) << "an empty chain";
    chain.Add(options);
    chain.Add(shop);
    EXPECT_EQ(Tap(Key::Escape), Names{"shop"});
    chain.Remove(shop);
    EXPECT_EQ(Tap(Key::Back), Names{"options"});
    EXPECT_EQ(Tap(Key::Space), Names{});
    // The screen is a member of the fixture and not a scene component, so it is taken off the
    // chain before it goes out of existence.
    chain.Remove(options);
}

TEST_F(BackButtonEventSystemHandlerTest, NothingIsPressedWhileTheInterfaceInputIsOffInactiveOrGone) {
    chain.Add(options);
    EXPECT_TRUE(handler.IsTouchEnabled());

    events.SetEnabled(false);
    EXPECT_FALSE(handler.IsTouchEnabled());
    EXPECT_EQ(Tap(Key::Escape), Names{});
    events.SetEnabled(true);
    // Exactly one name: the tap made while the input was off is lost, not kept for later.
    EXPECT_EQ(Tap(Key::Escape), Names{"options"});

    SceneObject& parent = SceneObject::Create("Canvas");
    // The input stays enabled and its own object active; only the new parent is switched off. The
    // handler must therefore look at the whole hierarchy.
    events.GetTransform().SetParent(&parent.GetTransform(), false);
    parent.SetActive(false);
    EXPECT_FALSE(handler.IsTouchEnabled()) << "its object is inactive in the hierarchy";
    parent.SetActive(true);
    EXPECT_TRUE(handler.IsTouchEnabled());

    SceneObject& other = SceneObject::Create("Other");
    other.SetActive(false);
    // Its reference is never filled in, and the question must still be answered with false.
    auto& orphan = other.AddComponent<BackButtonEventSystemHandler>();
    EXPECT_FALSE(orphan.IsTouchEnabled()) << "no event system";
    chain.Remove(options);
}

} // namespace
