/*
 * Lays out rectangles on a canvas and checks where edge offsets and scroll snapping put them. The
 * fixture builds a canvas with one panel, and each test hangs its own children under that panel.
 * Edges are compared in world coordinates relative to the panel, snapping through the anchored
 * position of the scrolled content.
 */
#include "Utilities/Extensions/RectTransformExtensions.h"
#include "Utilities/Extensions/UiExtensions.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Quib::Extensions;

/// A 400 x 300 panel at the origin of an overlay canvas.
class RectTransformExtensionsTest : public TestWorld {
protected:
    void SetUp() override {
        UiRect& root = UiRect::Create("Canvas");
        root.Owner().SetLayer(5);
        root.Owner().AddComponent<Canvas>();
        panel = &UiRect::Create("Panel", &root.GetTransform());
        // With both anchors in one point the size delta is the size itself, so the panel measures
        // exactly 400 x 300.
        panel->SetAnchors(Vector2(0.0f), Vector2(0.0f));
        panel->SetPivot(Vector2(0.0f));
        panel->SetSizeDelta({400, 300});
    }

    UiRect* panel = nullptr;
};

TEST_F(RectTransformExtensionsTest, EachEdgeMovesAloneWhateverThePivot) {
    for (Vector2 pivot : {Vector2(0.0f), Vector2(0.5f), Vector2(1.0f, 0.25f)}) {
        SCOPED_TRACE(testing::Message() << pivot.x << ", " << pivot.y);
        UiRect& child = UiRect::Create("Child", &panel->GetTransform());
        // Anchors stretched over the whole panel turn the four offsets into insets: the child
        // should span x 20 to 370 and y 50 to 260. Everything is measured after the last setter,
        // so a setter that disturbed an earlier edge would show.
        child.SetAnchors(Vector2(0.0f), Vector2(1.0f));
        child.SetPivot(pivot);
        child.SetSizeDelta(Vector2(0.0f));
        SetLeftOffset(child, 20);
        SetRightOffset(child, 30);
        SetTopOffset(child, 40);
        SetBottomOffset(child, 50);
        const Rect area = GetWorldCoordinates(&child);
        const Rect outer = GetWorldCoordinates(panel);
        EXPECT_NEAR(area.x - outer.x, 20, 1e-3);
        EXPECT_NEAR(outer.x + outer.width - (area.x + area.width), 30, 1e-3);
        EXPECT_NEAR(outer.y + outer.height - (area.y + area.height), 40, 1e-3);
        EXPECT_NEAR(area.y - outer.y, 50, 1e-3);
        // Removed at once so that the next pivot starts with an empty panel.
        world.DestroyImmediate(child.Owner());
    }
    EXPECT_EQ(GetWorldCoordinates(nullptr).width, 0.0f);
}

TEST_F(RectTransformExtensionsTest, SnappingMovesTheContentSoThatTheItemLandsAtTheOffset) {
    ScrollView& scroll = panel->Owner().AddComponent<ScrollView>();
    UiRect& content = UiRect::Create("Content", &panel->GetTransform());
    content.SetAnchors(Vector2(0.0f), Vector2(0.0f));
    content.SetPivot(Vector2(0.0f));
    content.SetSizeDelta({400, 2000});
    UiRect& item = UiRect::Create("Item", &content.GetTransform());
    item.SetAnchors(Vector2(0.0f), Vector2(0.0f));
    item.SetAnchoredPosition({50, 900});
    scroll.SetContent(&content);
    scroll.SetScrollsAlong(0, false);
    scroll.SetScrollsAlong(1, true);

    SnapTo(scroll, item.GetTransform(), {10, 100});
    // In y the content moves by 100 - 900 = -800.
    EXPECT_EQ(content.AnchoredPosition(), Vector2(10, -800)) << "x follows only the offset: the view scrolls in y";
    // Back to zero, so that the axis the next call must leave alone can be seen to stay there.
    content.SetAnchoredPosition(Vector2(0.0f));
    SnapYTo(scroll, item.GetTransform(), 100);
    EXPECT_EQ(content.AnchoredPosition(), Vector2(0, -800));
    content.SetAnchoredPosition(Vector2(0.0f));
    SnapXTo(scroll, item.GetTransform(), 5);
    // 5 - 50 = -45: SnapXTo subtracts the item's x although the view does not scroll in x, unlike
    // SnapTo above.
    EXPECT_EQ(content.AnchoredPosition(), Vector2(-45, 0));
}

} // namespace
