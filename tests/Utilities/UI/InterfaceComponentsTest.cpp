/*
 * Checks three small interface components in a test world: a toggle with an undefined state, a
 * size limit for text, and a catcher that reports rectangle changes. Each test builds its own
 * rect, drives the component through setters, clicks or frames, and reads the effect from colours,
 * layout hints or an event counter.
 */
#include "Utilities/UI/MaxTextSize.h"
#include "Utilities/UI/QuibUIBehaviour.h"
#include "Utilities/UI/RectTransformChangedCatcher.h"
#include "Utilities/UI/ThreeStateToggle.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Host/Errors.h"
#include "Support/TestWorld.h"

#include <optional>
#include <vector>

using namespace Quib::UI;

namespace {

class InterfaceComponentsTest : public TestWorld {};

} // namespace

// Clicks lead from undefined to on, to off and back to undefined. The undefined graphic is visible
// in the first state, the off graphic in the third.
TEST_F(InterfaceComponentsTest, ThreeStateToggleCyclesOnClicksAndFadesItsGraphics) {
    UiRect& rect = UiRect::Create("Toggle");
    auto& toggle = rect.Owner().AddComponent<ThreeStateToggle>();
    auto* undefined = &UiRect::Create("Undefined", &rect).Owner().AddComponent<UiImage>();
    auto* off = &UiRect::Create("Off", &rect).Owner().AddComponent<UiImage>();
    toggle.SetUndefinedGraphic(undefined);
    toggle.SetOffGraphic(off);
    std::vector<std::optional<bool>> events;
    toggle.onStateValueChanged.Add(&toggle, [&](std::optional<bool> state) { events.push_back(state); });
    Step();
    EXPECT_EQ(undefined->GetColor().a, 1.0f);
    EXPECT_EQ(off->GetColor().a, 0.0f);

    PointerEvent click;
    toggle.OnPointerClick(click);
    EXPECT_TRUE(toggle.isOn());
    toggle.OnPointerClick(click);
    // Gives the fade time to finish, since the colours are compared with exact values.
    StepSeconds(0.2);
    EXPECT_EQ(toggle.State(), std::optional<bool>(false));
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(undefined->GetColor().a, 0.0f);
    EXPECT_EQ(off->GetColor().a, 1.0f);
    toggle.OnPointerClick(click);
    EXPECT_FALSE(toggle.isOn()) << "undefined shows as off";
    EXPECT_EQ(events, (std::vector<std::optional<bool>>{true, false, std::nullopt}));

    // The third click already left the toggle undefined, so this is an assignment of the same
    // value.
    toggle.SetState(std::nullopt);
    EXPECT_EQ(events.size(), 3u) << "assigning the current state raises nothing";
    EXPECT_THROW(toggle.Group(), Pallix::NotSupportedError);
    EXPECT_THROW(toggle.SetGroup({}), Pallix::NotSupportedError);
}

TEST_F(InterfaceComponentsTest, MaxTextSizeCapsThePreferredSizeAndDrivesTheFitter) {
    UiRect& rect = UiRect::Create("Label");
    // Adding the limit also brings the text and the layout hints onto the object: both are fetched
    // below without having been added here.
    auto& cap = rect.Owner().AddComponent<MaxTextSize>();
    auto& text = *rect.Owner().GetComponent<Text>();
    auto& hints = *rect.Owner().GetComponent<LayoutHints>();
    text.SetText("Twelve thousand coins");
    const Vector2 wanted = text.PreferredSize();
    ASSERT_GT(wanted.x, 10.0f);

    // Axis 0 is the width and axis 1 the height. If the text wants 200, a limit of 250 leaves the
    // preferred width at 200, and a limit of 100 cuts it to 100. A negative preferred size means
    // that none is set.
    cap.SetMaxWidth(wanted.x + 50);
    EXPECT_FLOAT_EQ(hints.SizesAlong(0).preferred, wanted.x) << "a text under the limit keeps its width";
    cap.SetMaxWidth(wanted.x / 2);
    EXPECT_FLOAT_EQ(hints.SizesAlong(0).preferred, wanted.x / 2);
    EXPECT_LT(hints.SizesAlong(1).preferred, 0.0f) << "no height limit leaves the height unset";
}

TEST_F(InterfaceComponentsTest, RectangleCatcherReportsOnceForEachFrameWithAChange) {
    UiRect& rect = UiRect::Create("Panel");
    auto& catcher = rect.Owner().AddComponent<RectTransformChangedCatcher>();
    auto& cached = rect.Owner().AddComponent<QuibUIBehaviour>();
    EXPECT_EQ(cached.rectTransform(), &rect);
    int reports = 0;
    catcher.OnRectTransformChanged.Add(&catcher, [&](UiRect& changed) {
        EXPECT_EQ(&changed, &rect);
        ++reports;
    });
    Step(2);
    // Creating the rect may already have caused reports, so the later checks count from this
    // baseline.
    const int settled = reports;
    rect.SetSize({120, 40});
    // Three frames pass after a single change, so a catcher that kept repeating its report would
    // be noticed.
    Step(3);
    EXPECT_EQ(reports, settled + 1);
    rect.SetAnchoredPosition({5, 5});
    Step();
    EXPECT_EQ(reports, settled + 2);
}
