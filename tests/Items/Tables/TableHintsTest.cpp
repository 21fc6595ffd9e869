/*
 * Plays short stretches of a level in game time and checks when the tap and slide hints appear,
 * what they point at and what makes them go. The fixture wires up a crate, a level flow and the
 * two hints; Play then builds a table, hands crate and table the same wanted goods and turns the
 * level on last. A test picks the input mode before Play, steps frames until a hint shows, and
 * reads the shared save flags to see whether the first gesture was counted.
 */
#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/UiRect.h"
#include "Items/Actions/ExtendedCollectAction.h"
#include "Items/Boxes/BaseBox.h"
#include "Items/InputModules/SimpleDragModule.h"
#include "Items/Services/ILevelFlow.h"
#include "Items/Support/GeneratorsWorld.h"
#include "Items/Tables/SeparatedGeneratorsTable.h"
#include "Support/TempStoredSettings.h"
#include "UI/Tutorials/ClickTutorial.h"
#include "UI/Tutorials/MultipleDragTutorialTableModule.h"
#include "UI/Tutorials/SlideTutorial.h"
#include "UI/Tutorials/TapTutorialTableModule.h"
#include "UI/Tutorials/TutorialController.h"

#include <functional>

namespace {

/// The level flow as the tables see it: play on or off, and the boxes to fill.
class HintsLevelFlow : public Component, public ILevelFlow {
public:
    bool IsLevelInProgress() const override { return inProgress; }
    std::vector<Ref<BaseBox>> LevelBoxes() const override { return boxes; }

    // Starts false, so the level is not in progress while a table is being built; Play turns it on
    // at the end.
    bool inProgress = false;
    std::vector<Ref<BaseBox>> boxes;
};
REGISTER_COMPONENT(HintsLevelFlow, Component);

/// A table the player works on again and again, whose drags only hide the hint.
class RackTable : public SeparatedGeneratorsTable {
public:
    // Builds the module on the first call and returns the same one afterwards. The table keeps
    // ownership, so the pointer is good only as long as the table lives.
    TutorialTableModule* TutorialModule() override {
        if (!IsTutorialInited) {
            IsTutorialInited = true;
            TutorialModuleInternal = std::make_unique<MultipleDragTutorialTableModule>(*this);
        }
        return TutorialModuleInternal.get();
    }
};
REGISTER_COMPONENT(RackTable, SeparatedGeneratorsTable);

/// A level on a table of two generators whose goods come in a wave a second after play begins, a crate that wants
/// apples, and the tutorial canvas with its tap and slide hints.
class TableHintsTest : private TempStoredSettings, public GeneratorsWorld {
protected:
    TableHintsTest() {
        crate = Spawn("Crate", {-3, 0, 1}).TryGetModule<BaseBox>();
        flow = &SceneObject::Create("Level").AddComponent<HintsLevelFlow>();
        flow->boxes = {crate};

        SceneObject& root = SceneObject::Create("Tutorials");
        Canvas& canvas = root.AddComponent<Canvas>();
        TutorialController& controller = root.AddComponent<TutorialController>();
        SceneObject& tap = Hint("Tap", root);
        click = &tap.AddComponent<ClickTutorial>();
        SceneObject& slideObject = Hint("Slide", root);
        slideHand = &slideObject.AddComponent<UiImage>();
        slideHand->SetTakesTouches(false);
        slide = &slideObject.AddComponent<SlideTutorial>();
        // The numbers in the JSON are places in the object list beside it: 0 here is the hand's
        // image.
        SetFields(*slide, R"({"_handImage": 0})", {slideHand.Get()});
        SetFields(controller, R"({"_canvas": 0, "_clickTutorial": 1, "_slideTutorial": 2})",
                  {&canvas, click.Get(), slide.Get()});
    }

    // Makes a UI object below root that starts inactive, since TapShown and SlideShown read the
    // active flag and must be false until a hint is really shown.
    static SceneObject& Hint(const std::string& name, SceneObject& root) {
        UiRect& rect = UiRect::Create(name, &root.GetTransform());
        rect.Owner().SetActive(false);
        return rect.Owner();
    }
    // Call this before Play. A failed ASSERT_EQ leaves only this helper, so the calling test would
    // still go on.
    void UseInput(const char* mode) {
        ASSERT_EQ(FromJson(GameSettings::RequireInstance(), std::string(R"({"_inputModuleType": ")") + mode + "\"}"),
                  "");
    }
    TutorialData& Flags() { return GameSaveData::Instance().Tutorial(); }

    /// Sets the crate's wanted goods and the table's, and starts play.
    template <class T = SeparatedGeneratorsTable>
    T& Play(std::initializer_list<const char*> wanted) {
        SceneObject& root = SceneObject::Create("Stall");
        // The stall stays inactive until its generators and fields are in place, so nothing in it
        // runs half set up.
        root.SetActive(false);
        std::vector<Object*> generators;
        for (float z : {2.0f, 3.0f}) {
            SceneObject& child = SceneObject::Create("Generator", &root.GetTransform());
            child.GetTransform().SetPosition({0, 0.25f, z});
            ItemsGenerator& generator = child.AddComponent<ItemsGenerator>();
            SetFields(generator, R"({"_initialDelay": 1, "_generationDelay": 0.1})");
            generators.push_back(&generator);
        }
        T& table = root.AddComponent<T>();
        SetFields(table, R"({"_itemsGenerators": [0, 1], "_isRandomOrder": false})", generators);
        root.SetActive(true);

        crate->InitWith(Goods(wanted));
        table.InitWith(Goods(wanted), 0);
        table.GenerateItems({});
        flow->inProgress = true;
        return table;
    }
    /// Game seconds until the pred holds, at most limit.
    double SecondsUntil(const std::function<bool()>& pred, double limit = 12) {
        // The elapsed time comes back whether the pred held or the limit ran out, so callers check
        // the state again or compare the result. A pred that already holds gives 0 without a step.
        double start = world.Time();
        while (!pred() && world.Time() - start < limit)
            Step();
        return world.Time() - start;
    }
    bool TapShown() const { return click->Owner().ActiveSelf(); }
    // The slide object can be active while its hand is still fully transparent, so both are
    // checked.
    bool SlideShown() const { return slide->Owner().ActiveSelf() && slideHand->GetColor().a > 0; }
    // Gives the first good on the table with that id, or null if there is none; empty refs in the
    // list are skipped.
    static Item* GoodOf(Table& table, const Guid& id) {
        for (const Ref<Item>& item : table.Items())
            if (item && item->Id() == id)
                return item.Get();
        return nullptr;
    }

    Ref<BaseBox> crate;
    Ref<HintsLevelFlow> flow;
    Ref<ClickTutorial> click;
    Ref<UiImage> slideHand;
    Ref<SlideTutorial> slide;
};

TEST_F(TableHintsTest, AHintComesAfterTheTablesFirstDelayUntilTheGestureIsDoneAndAfterTheRepeatDelayThen) {
    struct Case {
        const char* mode;
        bool firstTime;
        double delay;
    };
    // The goods take 1 second, so the hint is due at 1 + 3 = 4 seconds the first time and at 1 + 7
    // = 8 later, both within the 12 second limit of SecondsUntil.
    const Case cases[] = {{"Tap", true, 3}, {"Tap", false, 7}, {"Drag", true, 3}, {"Drag", false, 7}};
    for (const Case& c : cases) {
        UseInput(c.mode);
        Flags().FirstTapInput = Flags().FirstDragInput = c.firstTime;
        Table& table = Play({"Apple", "Apple"});
        bool tap = std::string(c.mode) == "Tap";
        std::function<bool()> shown = [&] { return tap ? TapShown() : SlideShown(); };
        // The goods come a second into play, after the hint's first look: the hint waits for them.
        double seconds = SecondsUntil(shown);
        EXPECT_NEAR(seconds, 1 + c.delay, 0.1) << c.mode << " " << c.firstTime;
        EXPECT_FALSE(tap ? SlideShown() : TapShown());

        // The fixture is shared by all four rounds, so hints, level and table are cleared before
        // the next Play; a hint left showing would end the next wait at once.
        click->Hide();
        slide->Hide();
        flow->inProgress = false;
        world.DestroyImmediate(table.Owner());
    }
}

TEST_F(TableHintsTest, TheTapHintPointsAtTheWantedGoodHidesWhenItFliesAndComesBackWhenItLands) {
    UseInput("Tap");
    Table& table = Play({"Pear", "Apple"});
    // The first hint is due at about 4 seconds; staying under 5 also rules out the 7 second repeat
    // delay.
    EXPECT_LT(SecondsUntil([&] { return TapShown(); }), 5);
    const Guid pearId = Template("Pear").Id();
    Item& pear = *GoodOf(table, pearId);
    // The cast gives null when the hint has no parameters or is bound in another way, which the
    // assert below catches before the target is read.
    auto* params = dynamic_cast<ClickTutorial::BindToObject*>(click->CurrentParams());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->Target.Get(), &pear.GetTransform()) << "the crate's first wanted good";

    ExtendedCollectAction& collect = *pear.TryGetModule<ExtendedCollectAction>();
    collect.BindContainer(crate);
    collect.DoThing();
    EXPECT_FALSE(TapShown());
    EXPECT_FALSE(Flags().FirstTapInput);
    bool landed = false;
    // The flight ends in a later step, so listening after DoThing is still in time.
    collect.CollectionEnded.Add(&pear, [&](ExtendedCollectAction&) { landed = true; });
    SecondsUntil([&] { return landed; }, 3);
    ASSERT_TRUE(landed);
    crate->SimulateCollectionOf(pear);
    // The first-tap flag is now off, so the 7 second repeat delay counts, with half a second to
    // spare.
    EXPECT_LT(SecondsUntil([&] { return TapShown(); }), 7.5) << "the next hint, as an idle reminder";
    auto* next = dynamic_cast<ClickTutorial::BindToObject*>(click->CurrentParams());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Target->Owner().GetComponent<Item>()->Id(), Template("Apple").Id());
}

TEST_F(TableHintsTest, NoHintShowsWhenNoBoxWantsAGood) {
    UseInput("Tap");
    Play({"Apple"});
    // Emptying the crate after Play leaves an apple coming to the table that nobody asks for.
    crate->InitWith({});
    // Six seconds go well past the 4 at which a first hint would come.
    SecondsUntil([&] { return TapShown(); }, 6);
    EXPECT_FALSE(TapShown());
    // Null parameters show that no hint was even scheduled, not just that none is visible yet.
    EXPECT_EQ(click->CurrentParams(), nullptr);
}

TEST_F(TableHintsTest, APickedUpGoodHidesTheSlideHintAndOnlyAPlainDragTableForgetsTheFirstDelay) {
    struct Case {
        bool multiple;
        bool flagAfter;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        UseInput("Drag");
        Flags().FirstDragInput = true;
        Table& table = c.multiple ? static_cast<Table&>(Play<RackTable>({"Apple", "Apple"})) : Play({"Apple", "Apple"});
        SecondsUntil([&] { return SlideShown(); });
        ASSERT_TRUE(SlideShown());
        Item& apple = *GoodOf(table, Template("Apple").Id());
        apple.Owner().AddComponent<SimpleDragModule>();
        Step();
        Vector3 at = apple.GetTransform().Position();
        // The finger stays down, so the checks below see the hint and the flag while the good is
        // still held.
        int id = DragFinger(at, at + Vector3(0, 0, -1), 10, false);
        EXPECT_FALSE(slide->Owner().ActiveSelf());
        EXPECT_EQ(Flags().FirstDragInput, c.flagAfter) << c.multiple;
        finger.Release(id);
        StepSeconds(0.4);
        // The parameters are checked and not SlideShown, because 0.4 seconds is far too short for
        // the hint's delay to pass.
        EXPECT_NE(slide->CurrentParams(), nullptr) << "a release schedules the next hint";

        slide->Hide();
        flow->inProgress = false;
        world.DestroyImmediate(table.Owner());
    }
}

} // namespace
