/*
 * Checks the sizes and places that rows, columns, grids and fitters give their children, and when
 * a layout is brought up to date. A table of cases runs through one parameterised test: it builds
 * a group under a canvas, gives the children hints, configures the group, steps once and compares
 * rectangles measured from the group's bottom-left corner. The separate fitter tests cover groups
 * that size themselves, children that come and go, and shrinking to a parent. Apart from a forced
 * rebuild, layout results are read after a Step.
 */
#include "Engine/Ui/Layout/AspectFitter.h"
#include "Engine/Ui/Layout/ContentFitter.h"
#include "Engine/Ui/Layout/GridLayout.h"
#include "Engine/Ui/Layout/LayoutHints.h"
#include "Engine/Ui/Layout/LayoutRebuild.h"
#include "Engine/Ui/Layout/StackLayout.h"
#include "Engine/Ui/Text/Text.h"
#include "Support/TestWorld.h"
#include "UiFixture.h"

#include <functional>

namespace {

/// What a child wants: min, preferred and flexible, each along x and y.
struct Wants {
    Vector2 min{0.0f};
    Vector2 preferred{0.0f};
    Vector2 flexible{0.0f};
};

struct LayoutCase {
    const char* name;
    Vector2 groupSize;
    std::vector<Wants> children;
    // Runs after the children are created, so a case may also reach into them through the group.
    std::function<void(SceneObject& group)> configure;
    std::vector<Vector4> expected; ///< each child's x, y, width, height from the group's bottom-left corner
};

// Lets the test framework print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const LayoutCase& row) {
    return out << row.name;
}

/// A rectangle's x, y, width and height from its parent's bottom-left corner.
Vector4 PlaceInParent(const UiRect& child) {
    // The child must sit directly under another rectangle, as the parent is used without a null
    // check.
    const UiRect* parent = child.ParentRect();
    Rect own = child.GetRect();
    // A local position says where the child's pivot is, and GetRect gives corners relative to the
    // pivot. Adding the child's corner and subtracting the parent's turns one into the other: a 33
    // wide child with a centred pivot at 305, in a group whose pivot is its left edge, starts at
    // 305 - 16.5 = 288.5.
    Vector2 corner = Vector2(child.LocalPosition()) + own.Position() - parent->GetRect().Position();
    return {corner.x, corner.y, own.width, own.height};
}

class LayoutTest : public TestWorld, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PassesGiveTheExpectedRectangles) {
    const LayoutCase& row = GetParam();
    UiRect& root = UiRect::Create("Root");
    root.Owner().AddComponent<Canvas>();
    UiRect& group = UiRect::Create("Group", &root);
    // Anchors that meet in one point make the size delta the group's real size, whatever the
    // canvas measures.
    group.SetAnchors({0, 0}, {0, 0});
    group.SetPivot({0, 0});
    group.SetSizeDelta(row.groupSize);
    std::vector<UiRect*> children;
    for (size_t i = 0; i < row.children.size(); ++i) {
        UiRect& child = UiRect::Create("Child " + std::to_string(i), &group);
        // No case asks for 33 in its hints, so a child that still measures 33 was not resized by
        // the layout.
        child.SetSizeDelta({33, 33});
        LayoutHints& hints = child.Owner().AddComponent<LayoutHints>();
        hints.SetMinSize(row.children[i].min);
        hints.SetPreferredSize(row.children[i].preferred);
        hints.SetFlexible(row.children[i].flexible);
        children.push_back(&child);
    }
    // Comes last, so the group is added with its children and their hints already present, and a
    // case can override what was set above.
    row.configure(group.Owner());
    Step();

    // Stops here on a badly filled table row, as the loop below indexes both lists together.
    ASSERT_EQ(children.size(), row.expected.size());
    for (size_t i = 0; i < children.size(); ++i) {
        Vector4 got = PlaceInParent(*children[i]);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(got[k], row.expected[i][k], 0.01f) << "child " << i << ", value " << k;
    }
}

// The minimum equals the preferred size and the flexible weight is zero, so such a child neither
// gives up room nor asks for more.
Wants Fixed(float width, float height) {
    return {Vector2(width, height), Vector2(width, height), Vector2(0.0f)};
}

// Index 0 is the horizontal axis and 1 the vertical one. The padding of 10 on each side leaves 580
// by 80 inside a group of 600 by 100.
StackLayout& Row(SceneObject& group, float spacing, bool controls, bool expands) {
    auto& row = group.AddComponent<RowLayout>();
    row.SetSpacing(spacing);
    row.SetPadding({10, 10, 10, 10});
    row.SetControlsChildSize(0, controls);
    row.SetControlsChildSize(1, controls);
    row.SetExpandsChildren(0, expands);
    row.SetExpandsChildren(1, expands);
    return row;
}

// In the first row the content's top edge is at 100 - 10 = 90, so a child 30 high starts at y 60
// and one 40 high at 50. In the second, 580 less 300 of preferred widths and 20 of spacing leaves
// 260, split 1 to 3 into 65 and 195. In the third, 200 is available between a total minimum of 100
// and a preferred 300, so both children end halfway, at 100. The fourth halves 580 into 290 each.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    ::testing::Values(LayoutCase{"RowAtPreferredSizesAlignedTopLeft",
                                 {600, 100},
                                 {Fixed(100, 30), Fixed(200, 40), Fixed(100, 30)},
                                 [](SceneObject& group) { Row(group, 10, true, false); },
                                 {{10, 60, 100, 30}, {120, 50, 200, 40}, {330, 60, 100, 30}}},
                      LayoutCase{"RowSharesSpareRoomByFlexibleWeight",
                                 {600, 100},
                                 {{Vector2(0), Vector2(100, 80), Vector2(1, 0)},
                                  {Vector2(0), Vector2(100, 80), Vector2(3, 0)},
                                  Fixed(100, 80)},
                                 [](SceneObject& group) { Row(group, 10, true, false); },
                                 {{10, 10, 100 + 65, 80}, {185, 10, 100 + 195, 80}, {490, 10, 100, 80}}},
                      LayoutCase{"RowShortOfRoomShrinksTowardMin",
                                 {220, 100},
                                 {{Vector2(50, 10), Vector2(150, 10), Vector2(0)},
                                  {Vector2(50, 10), Vector2(150, 10), Vector2(0)}},
                                 [](SceneObject& group) { Row(group, 0, true, false); },
                                 {{10, 80, 100, 10}, {110, 80, 100, 10}}},
                      LayoutCase{"RowExpandingStretchesAcross",
                                 {600, 100},
                                 {Fixed(100, 30), Fixed(100, 30)},
                                 [](SceneObject& group) { Row(group, 0, true, true); },
                                 {{10, 10, 290, 80}, {300, 10, 290, 80}}},
                      LayoutCase{"RowWithoutSizeControlOnlyPlacesCentred",
                                 {600, 100},
                                 {Fixed(100, 30), Fixed(100, 30)},
                                 [](SceneObject& group) {
                                     // The hints are ignored because the row does not control
                                     // sizes. Two children of 33 and a gap of 20 take 86, so the
                                     // first starts at (600 - 86) / 2 = 257 and the second 53
                                     // further on. Vertically (100 - 33) / 2 gives 33.5.
                                     Row(group, 20, false, false).SetContentAlignment(Alignment::Center);
                                 },
                                 {{257, 33.5f, 33, 33}, {310, 33.5f, 33, 33}}},
                      LayoutCase{"ColumnFromTheTopAlignedBottomRight",
                                 {300, 400},
                                 {Fixed(100, 50), Fixed(200, 100)},
                                 [](SceneObject& group) {
                                     // The content is 50 + 10 + 100 = 160 high and rests on the
                                     // bottom edge, so the first child starts at 110 and the
                                     // second at 0. Right alignment puts their left edges at 300 -
                                     // 100 and 300 - 200.
                                     auto& column = group.AddComponent<ColumnLayout>();
                                     column.SetSpacing(10);
                                     // With expansion off on both axes the children keep their
                                     // preferred sizes, which leaves room for the alignment to
                                     // show.
                                     column.SetExpandsChildren(0, false);
                                     column.SetExpandsChildren(1, false);
                                     column.SetContentAlignment(Alignment::BottomRight);
                                 },
                                 {{200, 110, 100, 50}, {100, 0, 200, 100}}},
                      LayoutCase{"ReversedColumnStacksFromTheBottom",
                                 {300, 400},
                                 {Fixed(100, 50), Fixed(100, 100)},
                                 [](SceneObject& group) {
                                     auto& column = group.AddComponent<ColumnLayout>();
                                     // Only vertical expansion is switched off. Across the column
                                     // it stays at its default, which is why both children come
                                     // out 300 wide and not 100.
                                     column.SetExpandsChildren(1, false);
                                     // Reversing puts the first child lowest, at 0, and the second
                                     // on top of it at 50.
                                     column.SetReversed(true);
                                     column.SetContentAlignment(Alignment::Bottom);
                                 },
                                 {{0, 0, 300, 50}, {0, 50, 300, 100}}},
                      LayoutCase{"GridOfThreeColumnsFromTheTopLeft",
                                 {500, 500},
                                 {Fixed(1, 1), Fixed(1, 1), Fixed(1, 1), Fixed(1, 1)},
                                 [](SceneObject& group) {
                                     // The cell size overrides the 1 by 1 hints. Columns start 110
                                     // apart, at 0, 110 and 220, and the fourth child wraps to the
                                     // next line, at 450 - 20 - 50 = 380.
                                     auto& grid = group.AddComponent<GridLayout>();
                                     grid.SetCellSize({100, 50});
                                     grid.SetSpacing({10, 20});
                                     grid.SetColumns(GridColumns::Fixed, 3);
                                 },
                                 {{0, 450, 100, 50}, {110, 450, 100, 50}, {220, 450, 100, 50}, {0, 380, 100, 50}}},
                      LayoutCase{"GridFittingColumnsToTheWidthCentred",
                                 {250, 300},
                                 {Fixed(1, 1), Fixed(1, 1), Fixed(1, 1)},
                                 [](SceneObject& group) {
                                     // No column count is set, so the width decides: two cells of
                                     // 100 fit in 250. The 200 by 200 block is centred with
                                     // margins of 25 and 50, and the lone third child starts at
                                     // the block's left edge instead of being centred on its line.
                                     auto& grid = group.AddComponent<GridLayout>();
                                     grid.SetCellSize({100, 100});
                                     grid.SetContentAlignment(Alignment::Center);
                                 },
                                 {{25, 150, 100, 100}, {125, 150, 100, 100}, {25, 50, 100, 100}}},
                      LayoutCase{"SwitchedOffGroupLeavesChildrenInPlace",
                                 {600, 100},
                                 {Fixed(100, 30)},
                                 [](SceneObject& group) {
                                     // Switched off before the first Step, so the row never gets
                                     // to move or resize the child.
                                     Row(group, 0, true, false).SetEnabled(false);
                                     auto& child = dynamic_cast<UiRect&>(group.Child(0).GetTransform());
                                     // The offset counts from the group's centre at (300, 50), and
                                     // half of 33 is taken off to get the corner.
                                     child.SetAnchoredPosition({5, 7});
                                 },
                                 {{300 + 5 - 16.5f, 50 + 7 - 16.5f, 33, 33}}},
                      LayoutCase{"IgnoredChildKeepsItsPlace",
                                 {600, 100},
                                 {Fixed(100, 30), Fixed(100, 30)},
                                 [](SceneObject& group) {
                                     Row(group, 0, true, false);
                                     // The first child stays centred in the group at its own 33 by
                                     // 33, and the second takes the first slot as if it were
                                     // alone.
                                     group.Child(0).GetComponent<LayoutHints>()->SetLeftOut(true);
                                 },
                                 {{300 - 16.5f, 50 - 16.5f, 33, 33}, {10, 60, 100, 30}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

class FitterTest : public TestWorld {};

TEST_F(FitterTest, ContentFitterSizesAColumnToItsChildrenAndAspectFitterFollows) {
    UiRect& root = UiRect::Create("Root");
    root.Owner().AddComponent<Canvas>();
    UiRect& list = UiRect::Create("List", &root);
    auto& column = list.Owner().AddComponent<ColumnLayout>();
    column.SetSpacing(10);
    column.SetPadding({5, 5, 20, 20});
    column.SetExpandsChildren(1, false);
    ContentFitter& fitter = list.Owner().AddComponent<ContentFitter>();
    // Both axes follow the content, so the list's size comes from its items and padding.
    fitter.SetFit(1, FitTo::Preferred);
    fitter.SetFit(0, FitTo::Preferred);
    for (float height : {100.0f, 60.0f}) {
        UiRect& item = UiRect::Create("Item", &list);
        item.Owner().AddComponent<LayoutHints>().SetPreferredSize({300, height});
    }
    UiRect& square = UiRect::Create("Square", &root);
    square.SetSizeDelta({200, 10});
    // The starting height of 10 is replaced: with the ratio left at its default the height becomes
    // the width, 200.
    square.Owner().AddComponent<AspectFitter>().SetMode(AspectRule::HeightFromWidth);
    Step();

    // The width is the widest item plus 5 on either side. The height adds the padding, both items
    // and the one gap between them, giving 210.
    EXPECT_EQ(list.Size(), Vector2(310, 20 + 100 + 10 + 60 + 20));
    EXPECT_EQ(square.Size(), Vector2(200, 200));

    // A new item changes nothing until the layout phase, or a forced rebuild.
    UiRect& late = UiRect::Create("Late", &list);
    late.Owner().AddComponent<LayoutHints>().SetPreferredSize({400, 50});
    EXPECT_EQ(list.Size().y, 210.0f);
    LayoutRebuild::RebuildNow(list);
    // The late item adds its height of 50 and another gap of 10 to 210, and being the widest it
    // sets the width to 400 + 10.
    EXPECT_EQ(list.Size(), Vector2(410, 270));
    late.Owner().SetActive(false);
    Step();
    EXPECT_EQ(list.Size(), Vector2(310, 210)) << "an inactive child leaves the layout";
}

TEST_F(FitterTest, ChildrenJoiningOrLeavingARowArePlacedAtTheNextLayout) {
    UiRect& root = UiRect::Create("Root");
    root.Owner().AddComponent<Canvas>();
    UiRect& row = UiRect::Create("Row", &root);
    row.SetSizeDelta({600, 100});
    auto& layout = row.Owner().AddComponent<RowLayout>();
    layout.SetControlsChildSize(0, false);
    layout.SetControlsChildSize(1, false);
    // Lays out the row while it is still empty, so the children added next have to trigger a new
    // layout themselves.
    Step();
    UiRect& first = UiRect::Create("First", &row);
    UiRect& second = UiRect::Create("Second", &row);
    Step();
    // The row does not control sizes and no hints are given, so the distance is the 100 a fresh
    // rectangle measures.
    EXPECT_FLOAT_EQ(second.Position().x - first.Position().x, 100.0f) << "side by side at their own widths";

    // Moving the child to another parent must mark the row it left, as nothing else about the row
    // changes.
    first.SetParent(&root);
    Step();
    EXPECT_FLOAT_EQ(second.WorldCorners()[0].x, row.WorldCorners()[0].x) << "the one left moves up to the start";
}

TEST_F(FitterTest, AFittedRowWiderThanItsParentShrinksEvenlyToFitAndGrowsBackWhenItShortens) {
    UiRect& root = UiRect::Create("Root");
    root.Owner().AddComponent<Canvas>();
    UiRect& screen = UiRect::Create("Screen", &root);
    screen.SetSizeDelta({1080, 1920});
    UiRect& row = UiRect::Create("Row", &screen);
    auto& layout = row.Owner().AddComponent<RowLayout>();
    layout.SetSpacing(20);
    layout.SetPadding({30, 30, 10, 10});
    ContentFitter& fitter = row.Owner().AddComponent<ContentFitter>();
    fitter.SetFit(0, FitTo::Preferred);
    fitter.SetFit(1, FitTo::Preferred);
    // Shrinking acts on the scale, after the fitter has set the row to its full preferred size.
    fitter.SetShrinksToParent(true);
    std::vector<SceneObject*> items;
    for (int i = 0; i < 6; ++i) {
        UiRect& item = UiRect::Create("Item", &row);
        item.Owner().AddComponent<LayoutHints>().SetPreferredSize({240, 240});
        items.push_back(&item.Owner());
    }
    Step();

    // Comes to 1600 against a parent of 1080, so the scale should be 0.675. The height is 240 plus
    // 10 above and below.
    float width = 30 + 6 * 240 + 5 * 20 + 30;
    EXPECT_EQ(row.Size(), Vector2(width, 260)) << "the row keeps its own size; only its scale shrinks";
    EXPECT_FLOAT_EQ(row.LocalScale().x, 1080 / width);
    EXPECT_EQ(row.LocalScale(), Vector3(row.LocalScale().x)) << "shrunk evenly, the icons keep their shape";
    // Corner 0 is the bottom left and corner 2 the top right. Being world corners, they include
    // the scale, with a little slack for rounding.
    EXPECT_GE(row.WorldCorners()[0].x, screen.WorldCorners()[0].x - 0.01f);
    EXPECT_LE(row.WorldCorners()[2].x, screen.WorldCorners()[2].x + 0.01f);

    // Two items are left, and 30 + 480 + 20 + 30 = 560 fits within 1080.
    for (size_t i = 2; i < items.size(); ++i)
        items[i]->SetActive(false);
    Step();
    EXPECT_EQ(row.LocalScale(), Vector3(1)) << "a row that fits is never scaled up";

    // All six items return, so the row is 1600 wide again and only the option decides whether it
    // is scaled.
    fitter.SetShrinksToParent(false);
    for (SceneObject* item : items)
        item->SetActive(true);
    Step();
    EXPECT_EQ(row.LocalScale(), Vector3(1)) << "without the option the row runs past its parent";
}

} // namespace
