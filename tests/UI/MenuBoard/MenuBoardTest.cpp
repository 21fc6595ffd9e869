/*
 * Drives the shipped menu board with a simulated finger and checks what its buttons show and which
 * picks it reports. A composer decides which goods a page holds and with what status, FillPage
 * puts them on the buttons, and Show and Hide slide the board in and out over game time. Filling
 * and showing are independent, so tests fill a page while the board is still off. Two small
 * composers fix the status or the number of goods, and a helper measures whether flat goods turn
 * their faces to the viewer.
 */
#include "UI/MenuBoard/MenuBoard.h"

#include "Data/Orders/CustomersOrder.h"
#include "Engine/Input/SyntheticInput.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Ui/UiRect.h"
#include "UI/Bubbles/IconSpeechBubble.h"
#include "UI/MenuBoard/Composers/BigNamelessItemsMenuComposer.h"
#include "UI/MenuBoard/Composers/MenuComposer.h"
#include "UI/MenuBoard/ShippedMenuBoardWorld.h"
#include "UI/Views/UiItemPlacement.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace {

/// The base pages with a chosen status, as the kinds with their own page statuses give.
class StatusComposer : public MenuComposer {
public:
    StatusComposer(CustomersOrder& order, MenuBoardPageStatus status) : MenuComposer(order), _status(status) {}
    // The page number is ignored, so a single FillPage for page 0 is enough to try any status.
    MenuBoardPageStatus GetStatusFor(int) override { return _status; }

private:
    MenuBoardPageStatus _status;
};

/// Pages of the first count goods it is given, as a kind with fewer goods than buttons fills them.
class CountComposer : public MenuComposer {
public:
    CountComposer(CustomersOrder& order, std::vector<Item*> goods) : MenuComposer(order), _goods(std::move(goods)) {}
    void SetCount(size_t count) { _count = count; }
    std::vector<Item*> GetMenuBoardItems(int, Item&, std::span<Item* const>, int) override {
        // The count is capped at the number of goods, since an iterator past the end of the list
        // would be undefined behaviour.
        return {_goods.begin(), _goods.begin() + std::ptrdiff_t(std::min(_count, _goods.size()))};
    }

private:
    std::vector<Item*> _goods;
    size_t _count = 0;
};

/// The shipped menu board, tapped by a finger.
class MenuBoardTest : public ShippedMenuBoardWorld {
protected:
    // ActiveSelf reads a button's own switch and not that of its parents, so the list is filled
    // even while the whole board is off. The order is that of the slots, which makes entry 0 the
    // first button in use.
    std::vector<MenuBoardItem*> ShownButtons() const {
        std::vector<MenuBoardItem*> shown;
        for (const Ref<MenuBoardItem>& item : board->Items())
            if (item->Owner().ActiveSelf())
                shown.push_back(item.Get());
        return shown;
    }

    /// Frames of 1/60 s until at least that much game time has passed.
    void StepSeconds(double seconds) { Step(int(std::ceil(seconds * 60 - 1e-6))); }

    void Tap(const MenuBoardItem& button) {
        std::array<Vector3, 4> corners = button.Owner().GetComponent<UiRect>()->WorldCorners();
        // The midpoint of two opposite corners is the centre of the button.
        Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        int id = finger.Press({middle.x, middle.y});
        // Press and release are given a frame each, so a tap costs two frames of game time, which
        // the timed tests carry along.
        Step();
        finger.Release(id);
        Step();
    }

    SyntheticInput finger;
};

TEST_F(MenuBoardTest, AShownPageTakesTapsOnlyOnceTheBoardRestsAndReportsThemWithTheWantedGood) {
    std::vector<Item*> candies = AvailableCandies();
    ASSERT_GE(candies.size(), 3u);
    Item& wanted = *candies[0];
    std::vector<Item*> targets{&wanted, candies[1]};
    // Two candies are wanted but the page asks for the first, so the second must be kept off it.
    CustomersOrder order(CustomersOrder::TargetSetting::Sweets, OrdersCategory::Sweets,
                         std::vector<CatalogueGood>{&wanted, candies[1]}, CustomersOrder::SortMode::OneItemOneBox, {});
    std::unique_ptr<MenuComposer> composer = MenuBoard::GetComposerFor(order);
    EXPECT_FALSE(board->Owner().ActiveSelf()) << "the display holds the board switched off";

    board->Show(0.25f);
    board->FillPage(*composer, wanted, targets, OrdersCategory::Sweets, 0);
    EXPECT_EQ(board->Owner().GetComponentInChildren<::Text>(true)->GetText(), "CANDIES");
    std::vector<MenuBoardItem*> shown = ShownButtons();
    // One candy is taken off for the other wanted good and the result is capped by the buttons:
    // with six buttons, eight candies fill six and five candies fill four.
    EXPECT_EQ(shown.size(), std::min(board->Items().size(), candies.size() - 1))
        << "the other wanted candy stays off the page, and the buttons past the page are off";
    std::set<Guid> ids;
    for (MenuBoardItem* button : shown) {
        ids.insert(button->ItemId());
        UiItemPlacement* placement = button->Owner().GetComponentInChildren<UiItemPlacement>(true);
        // The place (0, 35) and scale 1.6 are the standard icon mapping of the base composer; the
        // depth of -100 is added by the board.
        EXPECT_EQ(placement->GetTransform().LocalPosition(), Vector3(0, 35, -100));
        EXPECT_EQ(placement->GetTransform().LocalScale(), Vector3(1.6f));
        EXPECT_EQ(placement->ItemId(), button->ItemId()) << "the button shows its good";
    }
    EXPECT_EQ(ids.size(), shown.size());
    EXPECT_TRUE(ids.contains(wanted.Id()));
    EXPECT_FALSE(ids.contains(candies[1]->Id()));

    // The delay is 0.25 seconds, so at 0.2 the board is still off. The next step takes the time to
    // 0.5, when it is on but still sliding, and the 0.6 after that lets it come to rest.
    StepSeconds(0.2);
    EXPECT_FALSE(board->Owner().ActiveSelf()) << "the board waits out its delay";
    StepSeconds(0.3);
    EXPECT_TRUE(board->Owner().ActiveSelf());
    Tap(*shown[0]);
    EXPECT_TRUE(picks.empty()) << "no tap counts while the board slides in";

    StepSeconds(0.6);
    Tap(*shown[0]);
    ASSERT_EQ(picks.size(), 1u);
    // A pick carries the good that was asked for, then the good on the tapped button, then the
    // page status. The page is shuffled, so the first button may hold either the wanted good or
    // another, and the check is true for both.
    EXPECT_EQ(picks[0], std::make_tuple(wanted.Id(), shown[0]->ItemId(), MenuBoardPageStatus::MainItem));
}

TEST_F(MenuBoardTest, ATapOnAPartialSelectionPageIsTheWantedGoodItself) {
    std::vector<Item*> candies = AvailableCandies();
    CustomersOrder order(CustomersOrder::TargetSetting::Sweets, OrdersCategory::Sweets,
                         std::vector<CatalogueGood>{candies[0]}, CustomersOrder::SortMode::OneItemOneBox, {});
    board->Show(0);
    // The board has to be at rest before the loop, or its taps would be ignored.
    StepSeconds(0.7);
    for (MenuBoardPageStatus status :
         {MenuBoardPageStatus::PartialSelection, MenuBoardPageStatus::MainItem, MenuBoardPageStatus::AdditionalItem}) {
        SCOPED_TRACE(int(status));
        StatusComposer composer(order, status);
        board->FillPage(composer, *candies[0], {candies.begin(), candies.begin() + 1}, OrdersCategory::Sweets, 0);
        // A button with another good is needed, because on the wanted good's own button the
        // required and the picked id are equal and the statuses could not be told apart.
        MenuBoardItem* other = nullptr;
        for (MenuBoardItem* button : ShownButtons())
            if (button->ItemId() != candies[0]->Id())
                other = button;
        ASSERT_NE(other, nullptr);
        picks.clear();
        Tap(*other);
        // On a partial selection page the tapped good stands in both places of the pick; on the
        // other two the required id stays that of the first candy.
        Guid required = status == MenuBoardPageStatus::PartialSelection ? other->ItemId() : candies[0]->Id();
        EXPECT_EQ(picks, (std::vector{std::make_tuple(required, other->ItemId(), status)}));
    }
}

TEST_F(MenuBoardTest, HidingStopsTapsAtOnceAndABoardShownAgainComesBackToItsPlace) {
    std::vector<Item*> candies = AvailableCandies();
    CustomersOrder order(CustomersOrder::TargetSetting::Donuts, OrdersCategory::Sweets,
                         std::vector<CatalogueGood>{candies[0]}, CustomersOrder::SortMode::OneItemOneBox, {});
    // This composer brings its own icon mapping, (0, -1) at scale 2, which shows that the board
    // takes the place from the composer and not from a constant.
    BigNamelessItemsMenuComposer composer(order);
    board->FillPage(composer, *candies[0], {candies.begin(), candies.begin() + 1}, OrdersCategory::Sweets, 0);
    UiItemPlacement* placement = ShownButtons()[0]->Owner().GetComponentInChildren<UiItemPlacement>(true);
    EXPECT_EQ(placement->GetTransform().LocalPosition(), Vector3(0, -1, -100));
    EXPECT_EQ(placement->GetTransform().LocalScale(), Vector3(2.0f));

    Transform& panel = board->Owner().GetComponentInChildren<UiGroup>(true)->GetTransform();
    // Read before the first slide, while the panel still rests in its laid-out place.
    const Vector3 home = panel.LocalPosition();
    board->Show(0);
    // The hide comes while the board may still be settling, and the second show comes a tenth of a
    // second into the hide. A slide that took the panel's momentary position for its resting place
    // would end away from home.
    StepSeconds(0.3);
    board->Hide();
    StepSeconds(0.1);
    board->Show(0);
    StepSeconds(0.7);
    EXPECT_EQ(panel.LocalPosition(), home) << "an interrupted slide leaves no offset behind";
    EXPECT_TRUE(board->Owner().ActiveSelf());
    EXPECT_TRUE(ShownButtons()[0]->IsInteractable());

    board->Hide();
    // Checked without a step in between, so the buttons must be blocked within the call to Hide
    // itself.
    EXPECT_FALSE(ShownButtons()[0]->IsInteractable()) << "a hiding board takes no taps";
    Tap(*ShownButtons()[0]);
    EXPECT_TRUE(picks.empty());
    StepSeconds(0.3);
    EXPECT_FALSE(board->Owner().ActiveSelf());
    EXPECT_EQ(panel.LocalPosition(), home);
}

TEST_F(MenuBoardTest, AShortRowSitsCentredUnderTheFullOnesAndAFullPageGoesBackToItsLayout) {
    std::vector<Item*> candies = AvailableCandies();
    ASSERT_GE(candies.size(), 5u);
    CustomersOrder order(CustomersOrder::TargetSetting::Sweets, OrdersCategory::Sweets,
                         std::vector<CatalogueGood>{candies[0]}, CustomersOrder::SortMode::OneItemOneBox, {});
    std::vector<Item*> goods = candies;
    // Repeats candies from the start until there is one for each button: with five candies and six
    // buttons, the sixth good is the first candy again. With six or more candies nothing is added.
    while (goods.size() < board->Items().size())
        goods.push_back(candies[goods.size() % candies.size()]);
    CountComposer composer(order, goods);
    auto place = [&](size_t slot) { return board->Items()[slot]->GetTransform().LocalPosition(); };
    composer.SetCount(board->Items().size());
    board->FillPage(composer, *candies[0], {candies.begin(), candies.begin() + 1}, OrdersCategory::Sweets, 0);
    // The places on a full page serve as the reference, so they are recorded before any short row
    // can move a button.
    std::vector<Vector3> layout;
    for (size_t slot = 0; slot < board->Items().size(); ++slot)
        layout.push_back(place(slot));
    ASSERT_EQ(layout.size(), 6u);
    // The distance between two neighbouring columns; the offsets below are multiples of it.
    const float step = layout[1].x - layout[0].x;

    // count shown: the x of each shown slot, rows of three centred on the middle column.
    const std::vector<std::pair<size_t, std::vector<float>>> cases{
        {5, {-1, 0, 1, -0.5f, 0.5f}}, {4, {-1, 0, 1, 0}}, {2, {-0.5f, 0.5f}}, {1, {0}}, {6, {-1, 0, 1, -1, 0, 1}}};
    for (const auto& [count, columns] : cases) {
        SCOPED_TRACE(count);
        composer.SetCount(count);
        board->FillPage(composer, *candies[0], {candies.begin(), candies.begin() + 1}, OrdersCategory::Sweets, 0);
        ASSERT_EQ(ShownButtons().size(), count);
        for (size_t slot = 0; slot < count; ++slot) {
            // Slot 1 is the middle of the first row, so its x is the centre line for both rows.
            EXPECT_NEAR(place(slot).x, layout[1].x + columns[slot] * step, 1e-3f) << "slot " << slot;
            EXPECT_EQ(place(slot).y, layout[slot].y) << "a button keeps its row";
        }
    }
}

/// Whether the copy of a good under placement shows its face: a flat good's thin axis lies near the interface's
/// line of sight, its z axis. Round goods read from any side and always pass; flat tells which were judged.
bool ShowsItsFace(UiItemPlacement& placement, int& flat) {
    MeshDrawer* drawer = placement.Owner().GetComponentInChildren<MeshDrawer>(true);
    // A button without a model counts as a failure, not as a round good.
    if (!drawer)
        return false;
    const glm::vec3 size = drawer->GetMesh()->Bounds().Size();
    // For a size of (2, 2, 0.4) the answer is axis 2. That thickness is below half of the largest
    // side, 1, so the good is flat; a thickness of 1.2 would make it round. When sides are equal,
    // the lower axis wins.
    const int thinnest = size.x <= size.y && size.x <= size.z ? 0 : size.y <= size.z ? 1 : 2;
    if (size[thinnest] > 0.5f * std::max({size.x, size.y, size.z}))
        return true;
    ++flat;
    Vector3 axis(0);
    axis[thinnest] = 1;
    // The absolute value accepts either face. A z part of 0.6 allows the thin axis to lean about
    // 53 degrees away from the line of sight.
    return std::abs(Normalized(drawer->GetTransform().TransformDirection(axis)).z) >= 0.6f;
}

TEST_F(MenuBoardTest, FlatCandiesShowTheirFacesOnTheBoardAndInTheBubbleWhileTheGoodsKeepTheirPose) {
    std::vector<Item*> candies = AvailableCandies();
    CustomersOrder order(CustomersOrder::TargetSetting::Sweets, OrdersCategory::Sweets,
                         std::vector<CatalogueGood>{candies[0]}, CustomersOrder::SortMode::OneItemOneBox, {});
    CountComposer composer(order, candies);
    composer.SetCount(candies.size());
    // Taken before anything is shown, so the last loop can tell whether turning the copies also
    // turned the catalogue's own goods.
    std::vector<Quaternion> poses;
    for (Item* candy : candies)
        poses.push_back(candy->GetTransform().LocalRotation());
    board->FillPage(composer, *candies[0], {candies.begin(), candies.begin() + 1}, OrdersCategory::Sweets, 0);
    int flat = 0;
    for (MenuBoardItem* button : ShownButtons())
        EXPECT_TRUE(ShowsItsFace(*button->Owner().GetComponentInChildren<UiItemPlacement>(true), flat))
            << "the board shows the edge of " << button->Owner().GetComponentInChildren<Item>(true)->Owner().Name();
    // Round goods pass unjudged, so without this count the loop above could succeed without having
    // tested a single flat candy.
    EXPECT_GE(flat, 3) << "the shipped candies include flat ones";

    IconSpeechBubble* bubble = QuillHudManager::Instance()->IconBubble();
    ASSERT_NE(bubble, nullptr);
    for (Item* candy : candies) {
        bubble->Init(*candy, true);
        Step(); // the copy of the candy before is gone
        // ShowsItsFace needs a counter to write to, but the bubble check makes no use of the
        // number.
        int seen = 0;
        EXPECT_TRUE(ShowsItsFace(*bubble->Owner().GetComponentInChildren<UiItemPlacement>(true), seen))
            << "the bubble shows the edge of " << candy->Owner().Name();
    }
    for (size_t i = 0; i < candies.size(); ++i)
        EXPECT_EQ(candies[i]->GetTransform().LocalRotation(), poses[i]) << "the catalogue's good keeps its pose";
}

TEST_F(MenuBoardTest, EveryCatalogueGoodHasItsNameInEnglish) {
    for (const CatalogueGood& good : ItemsLibrary::Instance()->GetAllItems()) {
        Item& item = *ItemsLibrary::ItemOf(good);
        // EXPECT does not stop the test, so one run lists every good that lacks a name, each by
        // its key.
        EXPECT_TRUE(LocalizationHelper::HasLocalizedMessage(item.LocalizedNameKey())) << item.LocalizedNameKey();
    }
}

} // namespace
