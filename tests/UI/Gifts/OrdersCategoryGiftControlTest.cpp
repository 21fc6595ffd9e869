/*
 * Checks the control that shows a gift for an order category and fills it as progress grows. The
 * category has to be set first, as it creates the gift view that progress, colouring and turning
 * then work on. Progress is held to at most 1, shown as a whole percentage and turned into a fill
 * height within the gift's bounds. The fixture builds a default gift and one listed gift, so both
 * the lookup and the fallback can be reached.
 */
#include "UI/Gifts/OrdersCategoryGiftControl.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/DesignerReference.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Support/TestWorld.h"

#include <fmt/format.h>

namespace {

class OrdersCategoryGiftControlTest : public TestWorld {
protected:
    OrdersCategoryGiftControlTest() {
        PublisherSdk::Install(world, {});
        Ui3dGiftView& fallback = View("Chest");
        Ui3dGiftView& burger = View("Burger Gift");
        UiRect& rect = UiRect::Create("Gift Control");
        rect.SetSizeDelta({400, 400});
        text = &UiRect::Create("Percent", &rect).Owner().AddComponent<::Text>();
        auto& value = text->Owner().AddComponent<ZorvTools::UI::UiIntTextValue>();
        SetFields(value, R"({"_text":0})", {text.Get()});
        name = &UiRect::Create("Name", &rect).Owner().AddComponent<::Text>();
        name->SetText("???");
        control = &rect.Owner().AddComponent<OrdersCategoryGiftControl>();
        SetFields(
            *control,
            R"({"_giftProgressValue":0,"_settingText":1,"_defaultGift":2,"_gifts":[null,null,3],"_angularSpeed":90})",
            {&value, name.Get(), &fallback, &burger});
    }
    static Ui3dGiftView& View(const std::string& label) {
        SceneObject& object = SceneObject::CreateTemplate(label);
        SceneObject& holder = SceneObject::Create("Holder", &object.GetTransform());
        SceneObject::Create("Model", &holder.GetTransform());
        Ui3dGiftView& view = object.AddComponent<Ui3dGiftView>();
        SetFields(view, R"({"_holder":0,"_textureSize":16})", {&holder.GetTransform()});
        return view;
    }
    // Needs a category to have been set, since there is no gift to read before that.
    Quaternion ModelRotation() const { return control->Gift()->GiftObjectTransform()->LocalRotation(); }

    Ref<::Text> text;
    Ref<::Text> name;
    Ref<OrdersCategoryGiftControl> control;
};

TEST_F(OrdersCategoryGiftControlTest, TheCategoryPicksItsGiftAndTheProgressShowsAsAPercentage) {
    control->SetOrdersCategory(OrdersCategory::Burger);
    ASSERT_NE(control->Gift(), nullptr);
    EXPECT_EQ(control->Gift()->Owner().Name(), "Burger Gift");
    EXPECT_EQ(control->Gift()->Frame().AnchorMax(), Vector2(1)) << "stretched over the control";
    control->SetProgress(0.456f);
    // 0.456 gives 45.6, and the fraction is dropped, not rounded.
    EXPECT_EQ(text->GetText(), "45");
    control->SetProgress(1.7f);
    EXPECT_FLOAT_EQ(control->Progress(), 1);

    control->SetOrdersCategory(OrdersCategory::Juice);
    EXPECT_EQ(control->Gift()->Owner().Name(), "Burger Gift") << "a category past the list takes its last slot";
    Step();
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to get gift view"), 0);
}

TEST_F(OrdersCategoryGiftControlTest, TheGiftIsColouredUpToItsFillLevelAndTintedAbove) {
    control->SetOrdersCategory(OrdersCategory::Burger);
    Ui3dGiftView& gift = *control->Gift();
    const Color grey = Color::FromHex("#808080");
    struct Row {
        float bottom, top, progress, level;
    };
    // The level is bottom + (top - bottom) * progress: 0.1 + 0.8 * 0.81 = 0.748. With a bottom
    // bound of 0.1, even no progress leaves the level at 0.1.
    for (const Row& row : {Row{0.1f, 0.9f, 0.81f, 0.748f}, Row{0.1f, 0.9f, 0, 0.1f}, Row{0, 1, 0.5f, 0.5f},
                           Row{0, 1, 1, 1}, Row{0, 1, 0, 0}}) {
        SCOPED_TRACE(row.progress);
        SetFields(gift, fmt::format(R"({{"_bottomBound":{},"_topBound":{},"_inactiveFillColor":"#808080"}})",
                                    row.bottom, row.top));
        // Set after the bounds, so the mesh read below is built from this row's values.
        control->SetProgress(row.progress);
        const Rect rect = gift.Frame().GetRect();
        const float cut = rect.y + rect.height * row.level;
        std::vector<std::pair<Color, float>> parts; // colour and the height where each part starts
        for (const Quad& quad : gift.Mesh().Quads()) {
            parts.emplace_back(quad.colors[0], quad.corners[0].y);
            // The texture height at a corner must match the corner's own height within the frame.
            // With a level of 0.748 the upper part starts at 0.748 in the texture too, so the two
            // parts join into one unbroken picture.
            EXPECT_NEAR(quad.uvs[0].y, (quad.corners[0].y - rect.y) / rect.height, 1e-4f)
                << "the picture is not squeezed";
            EXPECT_NEAR(quad.uvs[2].y, (quad.corners[2].y - rect.y) / rect.height, 1e-4f);
        }
        std::vector<std::pair<Color, float>> expected;
        // A part without height is left out: level 0 gives only the grey quad, level 1 only the
        // white one, and anything between gives both, the lower first.
        if (row.level > 0)
            expected.emplace_back(Color::White, rect.y);
        if (row.level < 1)
            expected.emplace_back(grey, cut);
        ASSERT_EQ(parts.size(), expected.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].first, expected[i].first) << i;
            EXPECT_NEAR(parts[i].second, expected[i].second, 1e-3f) << i;
        }
    }
}

TEST_F(OrdersCategoryGiftControlTest, ACategoryWithoutAGiftFallsBackToTheDefaultWithAWarning) {
    // With every slot empty, whichever slot the category picks has no gift, so the default must
    // step in.
    SetFields(*control, R"({"_gifts":[null,null,null,null]})");
    control->SetOrdersCategory(OrdersCategory::Burger);
    EXPECT_EQ(control->Gift()->Owner().Name(), "Chest");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to get gift view of 'Burger'"), 1);
}

TEST_F(OrdersCategoryGiftControlTest, OnlyAFullGiftRevealsTheNameAndTurns) {
    struct Row {
        float target;
        bool full;
    };
    // A target of 1.3 is held to 1 and counts as full, while 0.99 stays short of it however close
    // it is.
    for (const Row& row : {Row{0.99f, false}, Row{1.3f, true}}) {
        SCOPED_TRACE(row.target);
        control->SetOrdersCategory(OrdersCategory::Burger);
        // Both rows share one control, so the progress and the name are put back before each run.
        control->SetProgress(0.2f);
        name->SetText("???");
        int done = 0;
        // A delay of 0.2 s and a fill of 0.5 s end at 0.7 s, and the callback follows at 1.0 s.
        // The checks fall at 0.15 s, 0.75 s and 1.05 s.
        control->SetProgressWithAnimation(row.target, 0.2f, 0.5f, [&] { ++done; });
        StepSeconds(0.15);
        EXPECT_FLOAT_EQ(control->Progress(), 0.2f) << "waits out its delay";
        StepSeconds(0.6);
        EXPECT_NEAR(control->Progress(), std::min(row.target, 1.0f), 1e-4f);
        EXPECT_EQ(done, 0);
        StepSeconds(0.3);
        EXPECT_EQ(done, 1) << "called back 0.3 s after the fill";
        StepSeconds(1);
        // Two readings half a second apart show whether the model is turning now, not whether it
        // has turned at some earlier point.
        const Quaternion before = ModelRotation();
        StepSeconds(0.5);
        EXPECT_EQ(control->IsTurning(), row.full);
        EXPECT_EQ(name->GetText() != "???", row.full);
        EXPECT_EQ(before != ModelRotation(), row.full);
    }
}

} // namespace
