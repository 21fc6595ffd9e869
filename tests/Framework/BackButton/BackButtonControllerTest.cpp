/*
 * These tests check how one back-button press walks a chain of layers from the latest added down
 * to the first. Test layers write their names into a list shared with the fixture and then hold,
 * suppress, pass through or stay silent. A press clears that list, runs one walk and returns the
 * names, so the result shows both who was called and in what order. What a layer answered can also
 * affect later presses, which is why many tests press twice.
 */
#include "Framework/BackButton/BackButtonController.h"

#include "Engine/Scene/SceneObject.h"
#include "Framework/BackButton/BackButtonPressedEventArgsExtensions.h"
#include "Support/TestWorld.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ZorvTools::BackButtonController;
using ZorvTools::BackButtonPressedEventResult;
using ZorvTools::IBackButtonHandler;
using ZorvTools::IBackButtonPressedEventArgs;
namespace Answers = ZorvTools::BackButtonPressedEventArgsExtensions;

/// An interface layer that notes its name when it is offered the back button, then answers as told.
class Layer : public Component, public IBackButtonHandler {
public:
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
        // Noted before the answer runs, so a layer whose answer throws still appears in the list.
        calls->push_back(name);
        if (answer)
            answer(args);
    }

    std::string name;
    // Has to be set before the first press, since the handler uses it without a check; MakeLayer
    // does so.
    std::vector<std::string>* calls = nullptr;
    std::function<void(IBackButtonPressedEventArgs&)> answer;
};
REGISTER_COMPONENT(Layer, Component);

using Answer = std::function<void(IBackButtonPressedEventArgs&)>;
// An empty function: the layer is called but leaves the arguments untouched.
const Answer Silent;
const Answer Hold = Answers::Hold;
const Answer Suppress = Answers::Suppress;
const Answer PassThrough = Answers::PassThrough;

class BackButtonControllerTest : public TestWorld {
protected:
    // Only makes the layer; the test puts it on the chain itself, because the order of adding is
    // what decides who hears first.
    Layer& MakeLayer(const std::string& name, Answer answer = Suppress) {
        Layer& layer = SceneObject::Create(name).AddComponent<Layer>();
        layer.name = name;
        layer.calls = &calls;
        layer.answer = std::move(answer);
        return layer;
    }
    /// Who was offered one press.
    std::vector<std::string> Press() {
        calls.clear();
        chain.PropagateBackButtonPressed();
        return calls;
    }

    BackButtonController& chain = BackButtonController::Instance();
    std::vector<std::string> calls;
};

using Names = std::vector<std::string>;

TEST_F(BackButtonControllerTest, TheLatestLayerHearsFirstAndItsAnswerDecidesWhoHearsThisPressAndTheNext) {
    struct Case {
        const char* what;
        std::vector<Answer> answers; ///< bottom first
        // The second press tells a held layer from a suppressing one. Both stop the first press,
        // but a held layer then blocks the next without being called, so an empty second list
        // means the top is held.
        Names firstPress, secondPress;
    };
    // Silence takes over the answer from above, and with none above it holds. In the row where a
    // middle layer holds, L2 passes and L1 holds on the first press; on the second L2 passes again
    // and the walk stops at L1 without calling it, which leaves only L2.
    const std::vector<Case> cases = {
        {"pass through, then suppress", {Suppress, PassThrough}, {"L1", "L0"}, {"L1", "L0"}},
        {"a lower silent layer inherits pass through", {Silent, PassThrough}, {"L1", "L0"}, {"L1", "L0"}},
        {"silence holds the top", {Suppress, Silent}, {"L1"}, {}},
        {"hold holds the top", {Suppress, Hold}, {"L1"}, {}},
        {"suppress consumes this press only", {Suppress, Suppress}, {"L1"}, {"L1"}},
        {"a middle layer holds under one that passes", {Suppress, Hold, PassThrough}, {"L2", "L1"}, {"L2"}},
        {"a silent middle layer passes on what it inherited",
         {Suppress, Silent, PassThrough},
         {"L2", "L1", "L0"},
         {"L2", "L1", "L0"}},
        {"everyone passes", {PassThrough, PassThrough, PassThrough}, {"L2", "L1", "L0"}, {"L2", "L1", "L0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Layer*> layers;
        for (size_t i = 0; i < c.answers.size(); ++i) {
            layers.push_back(&MakeLayer("L" + std::to_string(i), c.answers[i]));
            chain.Add(*layers.back());
        }
        EXPECT_EQ(Press(), c.firstPress);
        EXPECT_EQ(Press(), c.secondPress);
        // The chain is shared by the rows, so each row takes its layers off again; a leftover
        // would answer in the next one.
        for (Layer* layer : layers)
            chain.Remove(*layer);
        EXPECT_EQ(chain.Count(), 0);
    }
}

TEST_F(BackButtonControllerTest, AnEmptyChainHearsNothingAndAHeldLayerBlocksUntilItIsRemoved) {
    EXPECT_EQ(Press(), Names{});

    Layer& map = MakeLayer("map");
    Layer& advert = MakeLayer("advert", Silent);
    chain.Add(map);
    chain.Add(advert);
    EXPECT_EQ(Press(), Names{"advert"});
    EXPECT_EQ(Press(), Names{}) << "a held layer stops every press without being called";
    chain.Remove(advert);
    EXPECT_EQ(Press(), Names{"map"});
}

TEST_F(BackButtonControllerTest, RemovalTakesTheTopmostEntryAndARemovedOrDestroyedLayerIsSkipped) {
    Layer& map = MakeLayer("map");
    Layer& screen = MakeLayer("screen");
    Layer& shade = MakeLayer("shade", PassThrough);
    chain.Add(map);
    chain.Add(screen);
    // The same layer may be on the chain twice. From the bottom it is now map, screen, map, shade;
    // removing map once leaves map, screen, shade, where shade passes and screen suppresses.
    chain.Add(map);
    chain.Add(shade);
    EXPECT_EQ(chain.Count(), 4);

    chain.Remove(map);
    EXPECT_EQ(Press(), (Names{"shade", "screen"})) << "the upper entry of map went";
    chain.Remove(screen);
    EXPECT_EQ(Press(), (Names{"shade", "map"})) << "the lower entry of map stays";
    chain.Remove(screen);
    EXPECT_EQ(chain.Count(), 2) << "removing a layer not on the chain does nothing";

    Layer& held = MakeLayer("held", Silent);
    chain.Add(held);
    EXPECT_EQ(Press(), Names{"held"});
    // One layer goes with its whole object and the other as a component alone; the chain must cope
    // with both. The press after that also drops their entries, so the count falls from 4 to 1.
    world.DestroyImmediate(held.Owner());
    world.DestroyImmediate(shade);
    EXPECT_EQ(Press(), Names{"map"}) << "destroyed layers, held or not, are skipped";
    EXPECT_EQ(chain.Count(), 1);
}

TEST_F(BackButtonControllerTest, ChangesDuringAPressWaitForItsEndAndRemovalsComeFirst) {
    Layer& bottom = MakeLayer("bottom");
    Layer& dialog = MakeLayer("dialog");
    Layer& next = MakeLayer("next", PassThrough);
    // The four requests are kept until the walk ends. Removals then run first: dialog goes, and
    // next is not on the chain yet. The additions follow as next, dialog, so the chain becomes
    // bottom, next, dialog. Run in the order asked, they would leave only bottom and dialog.
    dialog.answer = [&](IBackButtonPressedEventArgs& args) {
        chain.Add(next);
        chain.Remove(dialog);
        chain.Add(dialog);
        chain.Remove(next);
        Answers::PassThrough(args);
    };
    chain.Add(bottom);
    chain.Add(dialog);
    EXPECT_EQ(Press(), (Names{"dialog", "bottom"})) << "the walk does not see the changes";
    EXPECT_EQ(chain.Count(), 3) << "the removals ran first, while next was not yet there";
    // The new answers keep the second press from asking for changes again, so it shows just the
    // order the first one left.
    dialog.answer = PassThrough;
    next.answer = Suppress;
    EXPECT_EQ(Press(), (Names{"dialog", "next"})) << "then the additions, in the order asked";
}

TEST_F(BackButtonControllerTest, ALayerDestroyedDuringAPressIsNotCalled) {
    Layer& bottom = MakeLayer("bottom");
    Layer& middle = MakeLayer("middle");
    Layer& top = MakeLayer("top", [&](IBackButtonPressedEventArgs& args) {
        // The walk is at top when the layer below it disappears, so the chain must test each layer
        // as it reaches it, not only at the start.
        world.DestroyImmediate(middle.Owner());
        Answers::PassThrough(args);
    });
    chain.Add(bottom);
    chain.Add(middle);
    chain.Add(top);
    EXPECT_EQ(Press(), (Names{"top", "bottom"}));
    EXPECT_EQ(chain.Count(), 2);
}

TEST_F(BackButtonControllerTest, AFailingLayerIsLoggedAndCountsAsSilentUnlessAnUpperOnePassedThrough) {
    log.Expect("broken dialog");
    auto fail = [](IBackButtonPressedEventArgs&) { throw std::runtime_error("broken dialog"); };
    Layer& bottom = MakeLayer("bottom", fail);
    Layer& top = MakeLayer("top", fail);
    chain.Add(bottom);
    chain.Add(top);
    // No layer above has answered, so the failure counts as silence and holds top. The next press
    // stops there without calling it.
    EXPECT_EQ(Press(), Names{"top"});
    EXPECT_EQ(Press(), Names{}) << "the failing layer is held";

    chain.Remove(top);
    Layer& pass = MakeLayer("pass", PassThrough);
    chain.Add(pass);
    EXPECT_EQ(Press(), (Names{"pass", "bottom"}));
    EXPECT_EQ(Press(), (Names{"pass", "bottom"})) << "it inherited pass through and was not held";
}

TEST_F(BackButtonControllerTest, APressRaisedInsideAHandlerIsIgnored) {
    Layer& bottom = MakeLayer("bottom");
    Layer& top = MakeLayer("top", [&](IBackButtonPressedEventArgs& args) {
        // Were this to start a walk of its own, top would be called again from inside itself
        // without end. The outer walk has to go on as usual and reach bottom.
        chain.PropagateBackButtonPressed();
        Answers::PassThrough(args);
    });
    chain.Add(bottom);
    chain.Add(top);
    EXPECT_EQ(Press(), (Names{"top", "bottom"}));
}

} // namespace
