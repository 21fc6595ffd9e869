/*
 * Checks that a colour scheme is painted onto groups of graphics by index, and that an animator
 * can blend from one scheme to another. The fixture builds a panel with four images in three
 * groups and holds schemes of two and three colours. The tests give those schemes to the component
 * directly or through the animator, then read the colours back from the images.
 */
#include "Utilities/UI/ColorSchemeAnimator.h"
#include "Utilities/UI/ColorSchemeComponent.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Support/TestWorld.h"

#include <memory>
#include <string>

using namespace Quib::UI;

namespace {

// The argument is the inside of a JSON array, so the caller supplies the quotes and commas. The
// caller also owns the result, and the tests hand out raw pointers to it, so it has to outlive its
// use by the component.
std::unique_ptr<ColorScheme> Scheme(const std::string& colors) {
    auto scheme = std::make_unique<ColorScheme>();
    EXPECT_EQ(FromJson(*scheme, R"({"_colors":[)" + colors + "]}"), "");
    return scheme;
}

/// Three groups: two graphics, one graphic, one graphic.
class ColorSchemeTest : public TestWorld {
protected:
    void SetUp() override {
        UiRect& root = UiRect::Create("Panel");
        for (int i = 0; i < 4; ++i)
            graphics[i] = &UiRect::Create("G" + std::to_string(i), &root).Owner().AddComponent<UiImage>();
        component = &root.Owner().AddComponent<ColorSchemeComponent>();
        component->SetGroups({{{graphics[0], graphics[1]}}, {{graphics[2]}}, {{graphics[3]}}});
    }

    UiImage* graphics[4] = {};
    ColorSchemeComponent* component = nullptr;
    std::unique_ptr<ColorScheme> twoColors = Scheme(R"("#FF0000", "#00FF00")");
    std::unique_ptr<ColorScheme> otherTwo = Scheme(R"("#0000FF", "#000000")");
    std::unique_ptr<ColorScheme> three = Scheme(R"("#FF0000", "#00FF00", "#0000FF")");
};

} // namespace

TEST_F(ColorSchemeTest, PaintsEachGroupWithItsColourAndLeavesGroupsPastTheScheme) {
    graphics[3]->SetColor(Color::Black);
    component->SetColorScheme(twoColors.get());
    EXPECT_EQ(graphics[0]->GetColor(), Color::Red);
    EXPECT_EQ(graphics[1]->GetColor(), Color::Red);
    EXPECT_EQ(graphics[2]->GetColor(), Color::Green);
    EXPECT_EQ(graphics[3]->GetColor(), Color::Black) << "the scheme has no third colour";
    EXPECT_EQ(component->GetGraphicColor(1), Color::Green);
    // There is no group 7, and an index past the groups reads as white.
    EXPECT_EQ(component->GetGraphicColor(7), Color::White);

    // Stores the new scheme while the images keep their old colours until Refresh is called.
    component->SetColorSchemeWithoutRefresh(otherTwo.get());
    EXPECT_EQ(graphics[0]->GetColor(), Color::Red);
    // Leaves group 1 with a graphic that no longer exists, which Refresh has to pass over while
    // still painting the others.
    world.DestroyImmediate(graphics[2]->Owner());
    component->Refresh();
    EXPECT_EQ(graphics[0]->GetColor(), Color::Blue);
    EXPECT_EQ(component->GetGraphicColor(1), Color::White) << "a destroyed graphic reads as white";
}

TEST_F(ColorSchemeTest, AnimatorBlendsAndEndsExactlyOnTheTargetScheme) {
    auto& animator = component->Owner().AddComponent<ColorSchemeAnimator>();
    animator.Animate(twoColors.get(), 0.5f);
    EXPECT_EQ(graphics[0]->GetColor(), Color::Red) << "without a scheme it paints at once";

    // The current scheme has two colours and this one three, so there is no matching pair for the
    // third and the call changes nothing.
    animator.Animate(three.get(), 0.5f);
    Step(3);
    EXPECT_EQ(component->GetColorScheme().Get(), twoColors.get()) << "a scheme of another size is ignored";
    EXPECT_EQ(graphics[0]->GetColor(), Color::Red);

    animator.Animate(otherTwo.get(), 0.25f);
    // The component holds the target scheme from the start of the blend, while the painted colours
    // catch up over time.
    EXPECT_EQ(component->GetColorScheme().Get(), otherTwo.get());
    // Half of the 0.25 seconds: red (1, 0, 0) on its way to blue (0, 0, 1) should have about 0.5
    // in both channels. The wide bounds allow for frame steps that miss the exact middle.
    StepSeconds(0.125);
    const Color mid = graphics[0]->GetColor();
    EXPECT_GT(mid.r, 0.3f);
    EXPECT_GT(mid.b, 0.3f);
    EXPECT_LT(mid.b, 0.7f);
    StepSeconds(0.5);
    EXPECT_EQ(graphics[0]->GetColor(), Color::Blue) << "the last frame paints the target, not one step short";
    EXPECT_EQ(graphics[2]->GetColor(), Color::Black);

    animator.Animate(twoColors.get(), 0);
    EXPECT_EQ(graphics[2]->GetColor(), Color::Green) << "a zero duration paints at once";
}
