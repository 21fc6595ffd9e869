/*
 * Plays whole payments on the real cash box prefab: Prepare sets an amount and lays out notes,
 * taps send them to the box, and the box reports the value left until the payment completes. Two
 * listeners record those reports for the tests to compare. Other tests project notes, dish and
 * display through the table's own camera, to prove that a cashier can see and read them. The last
 * two need no world and check the paid amount and the money format alone.
 */
#include "Managers/CashBoxManager.h"
#include "Engine/Content/Resources.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Items/Actions/CollectAction.h"
#include "Items/InputModules/OptionalTapInvoker.h"
#include "Managers/CashBoxScreen.h"
#include "MiniGames/CashBox/CashBoxTable.h"
#include "MiniGames/CashBox/CashTargetBox.h"
#include "MiniGames/Support/ShopWorld.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Platform/Publisher/TextTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class CashBoxManagerTest : public ShopWorld {
protected:
    // The texts and the localization helper stand before the prefab is instantiated, and one step
    // runs before the box and table are used. The listeners only append to the vectors below, so a
    // test can see both how often an event came and with what value.
    CashBoxManagerTest() {
        // The display's captions come from the game's texts.
        PublisherSdk::Install(world, {}).SetTexts(TextTable::FromJson(Resources::ReadText("texts/en"), "texts/en"));
        SceneObject::Create("Localization").AddComponent<LocalizationHelper>();
        cashBox = Resources::Instantiate("CashBox").GetComponent<CashBoxManager>();
        Step();
        cashBox->TargetCompleted.Add(&*cashBox, [this](int extra) { completions.push_back(extra); });
        cashBox->Box()->ValueChanged.Add(&*cashBox, [this](int left) { valuesLeft.push_back(left); });
    }

    /// The first note of that value lying on the money table.
    Item* NoteOnTable(int value) {
        // A tapped note may still be in the table's list while it travels. Both collected flags
        // are therefore checked, so that one note is not handed out twice.
        for (const Ref<Item>& note : cashBox->Table()->Items())
            if (note && !note->IsCollected() && CashTargetBox::ValueOf(*note) == value &&
                !note->GetRequiredModule<CollectAction>().IsCollected())
                return note.Get();
        return nullptr;
    }
    void TapNote(Item& note) {
        PointerEvent tap;
        // The tap goes straight to the note's module, past any ray cast, so a note covered by
        // others can be tapped too.
        note.TryGetModule<OptionalTapInvoker>()->OnItemTapped(note, tap);
    }
    /// Gives the change in notes of 5 and 1 only, so that notes of one value go in again and again.
    void PayChangeInSmallNotes() {
        while (cashBox->Box()->ValueLeft() > 0) {
            // Fives go in while at least 5 is left, then ones. A change of 37 takes seven fives
            // and two ones; eight notes of each value are enough for a change up to 44.
            const int value = cashBox->Box()->ValueLeft() >= 5 ? 5 : 1;
            Item* note = NoteOnTable(value);
            ASSERT_NE(note, nullptr) << "the table ran out of notes of " << value;
            const int before = cashBox->Box()->CollectedValue();
            TapNote(*note);
            StepSeconds(1.2);
            // The wait above gives the note time to be counted. Should it not be, the assertion
            // leaves this helper, so the loop cannot spin forever on a value that no longer falls.
            ASSERT_EQ(cashBox->Box()->CollectedValue(), before + value) << "a note of " << value << " was not taken";
        }
    }

    /// What a line of the register's display reads.
    std::string ScreenText(const char* line) const {
        return cashBox->GetTransform()
            .Find(std::string("Register/Display/") + line)
            ->Owner()
            .GetComponent<Text>()
            ->GetText();
    }

    Ref<CashBoxManager> cashBox;
    std::vector<int> completions;
    std::vector<int> valuesLeft;
};

TEST_F(CashBoxManagerTest, EveryPaymentTakesAnyNumberOfEqualNotesAndCompletesByValue) {
    // The second round runs on the same manager after Disable, so it fails if the first payment
    // leaves a collected value, a note or a doubled listener behind.
    for (int payment = 1; payment <= 2; ++payment) {
        cashBox->Prepare(13);
        StepSeconds(1.5);
        ASSERT_GT(cashBox->Target(), 0);
        EXPECT_EQ(cashBox->Box()->TargetValue(), cashBox->Target());
        EXPECT_EQ(cashBox->Box()->CollectedValue(), 0);
        EXPECT_EQ(cashBox->Table()->Items().size(), 5u * 8u) << "eight notes of each value";

        PayChangeInSmallNotes();
        // The count equals the payment's number, which proves one completion for each payment, and
        // not one for each note.
        ASSERT_EQ(completions.size(), size_t(payment)) << "payment " << payment;
        EXPECT_EQ(completions.back(), 0);
        EXPECT_EQ(valuesLeft.back(), 0);
        EXPECT_EQ(ScreenText("Change"), "$ 0.00");
        EXPECT_EQ(ScreenText("Total"), "$ 13.00");
        cashBox->Disable();
        Step();
        EXPECT_TRUE(cashBox->Table()->Items().empty());
    }
}

TEST_F(CashBoxManagerTest, ANoteAboveTheChangeLeftIsRefusedWithAJump) {
    cashBox->Prepare(47);
    StepSeconds(1.5);
    // The fifty must be worth more than the change, or the box would rightly take it and the test
    // would prove nothing.
    ASSERT_LT(cashBox->Target(), 50);
    // The note on top of its pile, so that no other note lies on it and holds it down.
    Item* top = nullptr;
    for (const Ref<Item>& note : cashBox->Table()->Items())
        if (CashTargetBox::ValueOf(*note) == 50 &&
            (!top || note->GetTransform().Position().y > top->GetTransform().Position().y))
            top = note.Get();
    ASSERT_NE(top, nullptr);
    Item& fifty = *top;
    // The height is read before the tap, since six steps later the note should be in mid-jump. The
    // later wait lets the bounce finish before its scale is checked.
    const float restY = fifty.GetTransform().Position().y;
    TapNote(fifty);
    Step(6);
    EXPECT_GT(fifty.GetTransform().Position().y, restY + 0.05f) << "a refused note jumps";
    EXPECT_FALSE(fifty.IsCollected());
    EXPECT_EQ(cashBox->Box()->CollectedValue(), 0);
    EXPECT_EQ(data.wrongItems, 1);
    StepSeconds(1.5);
    EXPECT_NEAR(fifty.GetTransform().LocalScale().x, 1, 1e-4) << "the bounce ends at the note's own scale";
}

TEST_F(CashBoxManagerTest, EveryNoteTheDishAndTheDisplayAreInTheMoneyTablesView) {
    cashBox->Prepare(20);
    StepSeconds(1.5);
    const Camera& camera = *cashBox->Table()->GameplayCamera();
    auto expectInView = [&](Vector3 point, const std::string& what) {
        // The projected z is the depth. It must be positive, because a point behind the camera can
        // also project to x and y inside the screen.
        const Vector3 screen = camera.WorldToScreen(point);
        EXPECT_GT(screen.z, 0) << what;
        EXPECT_TRUE(screen.x >= 0 && screen.x <= GameScreen::Size().x && screen.y >= 0 &&
                    screen.y <= GameScreen::Size().y)
            << what << " at " << screen.x << ", " << screen.y;
    };
    for (const Ref<Item>& note : cashBox->Table()->Items())
        expectInView(note->GetTransform().Position(), note->Name());
    expectInView(cashBox->Box()->GetTransform().Position(), "the dish");
    expectInView(cashBox->GetTransform().Find("Register/Display")->Position(), "the display");
}

TEST_F(CashBoxManagerTest, TheChangeOnTheDisplayFacesTheCashierUprightAndLarge) {
    const Camera& camera = *cashBox->Table()->GameplayCamera();
    const Transform& display = *cashBox->GetTransform().Find("Register/Display");
    // Both directions are compared as the camera looks at the display. A dot product above 0.8
    // keeps them within about 37 degrees, while a display turned its back to front would give a
    // negative one.
    const Vector3 toDisplay = glm::normalize(display.Position() - camera.Position());
    EXPECT_GT(glm::dot(display.Forward(), toDisplay), 0.8f) << "a canvas is read looking along its forward";
    const auto& change = dynamic_cast<const UiRect&>(*cashBox->GetTransform().Find("Register/Display/Change"));
    // The corners used are 0 for bottom left, 1 for bottom right and 3 for top left. Their order
    // on the screen reveals a mirrored or upturned text.
    const std::array<Vector3, 4> corners = change.WorldCorners();
    const Vector3 bottomLeft = camera.WorldToScreen(corners[0]);
    const Vector3 bottomRight = camera.WorldToScreen(corners[1]);
    const Vector3 topLeft = camera.WorldToScreen(corners[3]);
    EXPECT_GT(bottomRight.x - bottomLeft.x, 0) << "not mirrored";
    EXPECT_GT(topLeft.y - bottomLeft.y, 0) << "not upside down";
    // Turns the font size into screen pixels. A rectangle 100 units high that covers 60 pixels
    // gives 0.6 pixels a unit, so a font size of 90 reads as 54 pixels and passes.
    const float pixelsPerUnit = (topLeft.y - bottomLeft.y) / change.Size().y;
    const float letters = pixelsPerUnit * change.Owner().GetComponent<Text>()->FontSize();
    EXPECT_GE(letters, 50.0f) << "the change is read at a glance";
}

TEST_F(CashBoxManagerTest, TheSettledNotesLieWhollyInViewOnTheDrawersFloorAndClearOfTheRegister) {
    cashBox->Prepare(20);
    StepSeconds(3);
    const Camera& camera = *cashBox->Table()->GameplayCamera();
    // The drawer's planks are 0.1 thick: a note resting lower lies inside them and cannot be seen.
    const float floorTop = cashBox->GetTransform().Find("MoneyTable/Drawer")->Position().y + 0.1f;
    const MeshBounds registerBounds =
        cashBox->GetTransform().Find("Register")->Owner().GetComponent<MeshDrawer>()->WorldBounds();
    // The minimum starts at the far edge of the screen and the maximum at 0, so that the projected
    // corners pull them into place.
    Vector2 registerMin(GameScreen::Size());
    Vector2 registerMax(0);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the index pick the minimum or maximum of x, y and z. Index 5 is binary
        // 101: maximum x, minimum y, maximum z.
        const Vector3 point(corner & 1 ? registerBounds.max.x : registerBounds.min.x,
                            corner & 2 ? registerBounds.max.y : registerBounds.min.y,
                            corner & 4 ? registerBounds.max.z : registerBounds.min.z);
        const Vector2 screen(camera.WorldToScreen(point));
        registerMin = glm::min(registerMin, screen);
        registerMax = glm::max(registerMax, screen);
    }
    std::set<int> values;
    for (const Ref<Item>& note : cashBox->Table()->Items()) {
        const auto [low, high] = note->Owner().GetComponent<Collider>()->WorldBounds();
        const int value = CashTargetBox::ValueOf(*note);
        values.insert(value);
        EXPECT_GE(low.y, floorTop - 0.01f) << "a note of " << value << " sank into the drawer";
        // The two opposite corners of the note's world box stand for the whole note, which is
        // stricter than testing its centre.
        for (const Vector3& end : {low, high}) {
            const Vector3 screen = camera.WorldToScreen(end);
            EXPECT_TRUE(screen.x >= 0 && screen.x <= GameScreen::Size().x && screen.y >= 0 &&
                        screen.y <= GameScreen::Size().y)
                << "a note of " << value << " is cut off at " << screen.x << ", " << screen.y;
            // The register counts as the upright rectangle around its projected corners. Depth is
            // not compared, so a note drawn in front of that rectangle fails as well.
            const bool behindRegister = screen.x > registerMin.x && screen.x < registerMax.x &&
                                        screen.y > registerMin.y && screen.y < registerMax.y;
            EXPECT_FALSE(behindRegister) << "a note of " << value << " is hidden by the register";
        }
    }
    // Five different values must have been seen; with an empty table the loop above would check
    // nothing and pass.
    EXPECT_EQ(values.size(), 5u);
}

TEST(CashBoxPaymentTest, TheCustomerAlwaysPaysMoreThanTheTotal) {
    const std::vector<int32_t> notes = {1, 5, 10, 50};
    struct Row {
        int total;
        std::set<int> allowed;
    };
    // The total itself is missing from its own row, so an exact payment fails: 10 may be paid with
    // 50 but not with 10.
    const Row rows[] = {
        {7, {8, 10, 50}},
        {120, {150}},
        {10, {50}},
        {0, {1, 5, 10, 50}},
    };
    for (const Row& row : rows) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(CashBoxManager::CalculatePaidValue(row.total, notes));
        // Equal sizes together with the membership check below make the two sets equal. The 400
        // draws are there so that each allowed amount turns up at least once.
        EXPECT_EQ(seen.size(), row.allowed.size()) << row.total;
        for (int paid : seen)
            EXPECT_TRUE(row.allowed.contains(paid)) << row.total << " paid with " << paid;
    }
}

TEST(CashBoxScreenTest, ShowsWholeAmountsWithTwoDecimals) {
    EXPECT_EQ(CashBoxScreen::FormatMoney(7), "$ 7.00");
    EXPECT_EQ(CashBoxScreen::FormatMoney(150), "$ 150.00");
}

} // namespace
