/*
 * Builds three small widgets on objects in a test world and reads their effect back through the
 * engine's own components. Serialized fields are filled either one at a time with
 * SetDesignerReference or from JSON through SetFields, and they have to be in place before the
 * first call that uses them. The list and the rotator also need frames to be stepped before their
 * effect can be checked.
 */
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Framework/UI/DiscreteRotator.h"
#include "Framework/UI/DuplicatesList.h"
#include "Framework/UI/ProgressBar.h"
#include "Support/TestWorld.h"

#include <cmath>

using namespace ZorvTools::UI;

namespace {

/// A list of text items, as a scene's content registers one.
class TextList : public DuplicatesList<::Text> {};
REGISTER_COMPONENT(DuplicatesList<::Text>, Component);
REGISTER_COMPONENT(TextList, DuplicatesList<::Text>);

/// Reads fields from json, each reference resolving to target.
void SetFields(Component& component, const std::string& json, Object* target = nullptr) {
    // The number and type of a reference in the JSON are ignored, so one call can only wire fields
    // that point at the same object.
    struct ToTarget : ReadContext {
        Object* target = nullptr;
        Object* Resolve(JsonView, const std::type_info&) override { return target; }
    } context;
    context.target = target;
    JsonDocument values = *JsonDocument::Parse(json);
    ReadFields(component.Type().Fields(), FieldSelf(&component), values.Root(), context);
    ASSERT_EQ(context.Error(), "");
}

class SmallControlsTest : public TestWorld {};

TEST_F(SmallControlsTest, ProgressBarClampsAndShowsWholePercents) {
    UiRect& rect = UiRect::Create("Bar");
    auto& fill = rect.Owner().AddComponent<UiImage>();
    auto& text = SceneObject::Create("Label", &rect).AddComponent<::Text>();
    auto& bar = rect.Owner().AddComponent<ProgressBar>();
    SetDesignerReference(bar, "_fill", fill);
    SetDesignerReference(bar, "_text", text);
    std::vector<float> raised;
    bar.OnValueChanged.Add(&bar, [&](float value) { raised.push_back(value); });

    struct Case {
        float value, stored;
        const char* shown;
    };
    // 0.999 shows as 99% because the percentage is cut down and not rounded, so 100% appears only
    // on a full bar. 1.5 and -2 are pulled to the ends of the range 0 to 1.
    for (const Case& c : {Case{0.999f, 0.999f, "99%"}, Case{1.5f, 1.0f, "100%"}, Case{-2.0f, 0.0f, "0%"}}) {
        bar.SetValue(c.value);
        EXPECT_FLOAT_EQ(bar.Value(), c.stored);
        EXPECT_FLOAT_EQ(fill.FillFraction(), c.stored);
        EXPECT_EQ(text.GetText(), c.shown);
    }
    // Listeners get the clamped value, once per change: 1.5 arrives as 1 and -2 as 0.
    EXPECT_EQ(raised, (std::vector<float>{0.999f, 1.0f, 0.0f}));
    EXPECT_EQ(bar.Alpha(), 1.0f) << "no group";
    bar.SetAlpha(0.2f);
    EXPECT_EQ(bar.Alpha(), 1.0f);
}

TEST_F(SmallControlsTest, DuplicatesListClonesTheTemplateAndTrimsTheRest) {
    SceneObject& root = SceneObject::Create("Queue");
    auto& first = SceneObject::Create("Item", &root.GetTransform()).AddComponent<::Text>();
    SceneObject& holder = SceneObject::Create("List");
    // The list complains as soon as it is added, since _items is filled only afterwards, so the
    // expectation has to come first.
    log.Expect("List: Set at least 1 item for Duplicates List to clone from!");
    auto& list = holder.AddComponent<TextList>();
    SetFields(list, R"({"_items":[1]})", &first);

    std::vector<int> order;
    auto name = [&](::Text& item, int i) {
        item.SetText(std::to_string(i));
        order.push_back(i);
    };
    list.Init(3, name, true);
    ASSERT_EQ(list.Count(), 3u);
    // The callback reaches the template at index 0 last, so both clones are made before it changes
    // the text they are copied from.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(root.GetTransform().ChildCount(), 3u);
    EXPECT_EQ(list[2].GetText(), "2");
    EXPECT_EQ(&list[2].GetTransform(), &root.GetTransform().Child(2)) << "clones follow in index order";

    // A count of 0 still keeps one item, because later clones need a template. The step lets the
    // surplus clones leave the hierarchy before the children are counted.
    list.Init(0);
    Step();
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(&list[0], &first) << "the template survives";
    EXPECT_EQ(root.GetTransform().ChildCount(), 1u);
}

TEST_F(SmallControlsTest, DiscreteRotatorTicksInStepsFromItsStartAngle) {
    SceneObject& object = SceneObject::Create("Hand");
    object.GetTransform().SetLocalEulerAngles({0, 0, -15});
    object.AddComponent<DiscreteRotator>();
    // With game time stopped, any turn has to come from real time.
    world.SetTimeScale(0);
    Step(1);
    // The start angle of -15 reads back as 345, since angles are reported from 0 to 360.
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 345.0f, 0.01f);
    Step(11); // just past 1/6 s of real time: one step of 10 degrees
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 355.0f, 0.01f);
}

} // namespace
