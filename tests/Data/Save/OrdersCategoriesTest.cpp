/*
 * Checks which order categories are open, which one comes next and how the play order mode is
 * chosen. The tests write their settings before they first ask for the saved state, because its
 * default category and opening unlocks come from the unlock sequence. They then move through the
 * rows of that sequence, where the numbers 2, 3, 4 and 5 stand for Burger, Juice, Sweets and
 * IceCream.
 */
#include "Data/GameDataTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// The unlock rows of the examples: Burger and Juice open from the start, then Sweets after 3 levels and IceCream
/// after 4.
constexpr std::string_view FourRows = R"({"_ordersCategoriesUnlockSequence":[
    {"Category":2,"Levels":0},{"Category":3,"Levels":0},{"Category":4,"Levels":3},{"Category":5,"Levels":4}]})";

class OrdersCategoriesTest : public GameDataTest {
protected:
    /// The rows of FourRows, with a pool row for each of their categories.
    void UseFourRows() {
        Remote(FourRows);
        Design(R"({"_randomLevels":[{"_category":2},{"_category":3},{"_category":4},{"_category":5}]})");
    }
};

TEST_F(OrdersCategoriesTest, TheOpeningRowsGiveTheDefaultCategoryAndTheFirstUnlockedOnes) {
    UseFourRows();
    GameSaveData& save = Save();
    // Two rows open at 0 levels, and the later of them gives the default category.
    EXPECT_EQ(save.CurrentOrderCategory(), OrdersCategory::Juice);
    EXPECT_THAT(save.UnlockedOrdersCategoriesInOrder(), ElementsAre(OrdersCategory::Burger, OrdersCategory::Juice));
    EXPECT_FALSE(save.IsOrdersCategoryUnlocked(OrdersCategory::Sweets));

    save.SetOrdersCategoryUnlocked(OrdersCategory::Brew);
    EXPECT_FALSE(save.IsOrdersCategoryUnlocked(OrdersCategory::Brew))
        << "a category without an unlock row stays locked";
    // Unlocking may skip a row: IceCream opens while Sweets stays locked, and the list follows the
    // order of the rows.
    save.SetOrdersCategoryUnlocked(OrdersCategory::IceCream);
    EXPECT_THAT(save.UnlockedOrdersCategoriesInOrder(),
                ElementsAre(OrdersCategory::Burger, OrdersCategory::Juice, OrdersCategory::IceCream));

    save.Save();
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("CurrentOrderCategory":3,)")) << "the default is stored once read";
    // Locking all goes back to the opening rows, not to an empty list, so some category can still
    // be played.
    save.LockAllCategories();
    EXPECT_THAT(save.UnlockedOrdersCategoriesInOrder(), ElementsAre(OrdersCategory::Burger, OrdersCategory::Juice));
}

TEST_F(OrdersCategoriesTest, TurningTheFixedSequenceOnUnlocksTheRowsAlreadyStarted) {
    struct Case {
        int completed;
        bool sweets;
        bool iceCream;
    };
    // Sweets takes 3 levels before IceCream starts. With 0 or 2 levels completed only the Sweets
    // row has started; with 3 it is finished and the IceCream row has started too.
    for (Case row : {Case{2, true, false}, Case{3, true, true}, Case{0, true, false}}) {
        SCOPED_TRACE(row.completed);
        // A restart keeps the folder but reloads the settings, so a pass drops the record of the
        // pass before and writes the rows again.
        StoredSettings::Current().DeleteKey("GameSaveData");
        UseFourRows();
        GameSaveData& save = Save();
        // The count has to be set before the mode, because the call that turns the mode on does
        // the unlocking from it.
        save.SetCompletedCommonLevels(row.completed);
        save.SetForcedOrderCategory(OrdersCategory::Burger);
        save.SetIsFixedOrderSequenceMode(true);
        EXPECT_EQ(save.IsOrdersCategoryUnlocked(OrdersCategory::Sweets), row.sweets);
        EXPECT_EQ(save.IsOrdersCategoryUnlocked(OrdersCategory::IceCream), row.iceCream);
        EXPECT_EQ(save.ForcedOrderCategory(), std::nullopt) << "changing the mode clears the forced category";

        save.SetForcedOrderCategory(OrdersCategory::Burger);
        save.SetIsFixedOrderSequenceMode(true);
        EXPECT_EQ(save.ForcedOrderCategory(), OrdersCategory::Burger) << "setting the same mode changes nothing";
        Restart();
    }
}

TEST_F(OrdersCategoriesTest, TheModeFollowsTheSettingsUntilSetAndAgainAfterAnUpdate) {
    Remote(R"({"_useUnlockOrderAsPlayOrder":true})");
    EXPECT_TRUE(Save().IsFixedOrderSequenceMode());
    // The first read has fixed the mode in the state, so this change is not seen until
    // UpdateOrdersSequenceType() takes it over.
    Remote(R"({"_useUnlockOrderAsPlayOrder":false})");
    EXPECT_TRUE(Save().IsFixedOrderSequenceMode());
    Save().UpdateOrdersSequenceType();
    EXPECT_FALSE(Save().IsFixedOrderSequenceMode());
}

TEST_F(OrdersCategoriesTest, TheNextUnlockedCategoryWrapsAndTheNextLockedOneIsSearchedAfterTheRow) {
    UseFourRows();
    GameSaveData& save = Save();
    EXPECT_EQ(save.GetNextUnlockedOrdersCategory(OrdersCategory::Burger), OrdersCategory::Juice);
    EXPECT_EQ(save.GetNextUnlockedOrdersCategory(OrdersCategory::Juice), OrdersCategory::Burger);
    // Scales has no row, so the search begins at the front and finds Burger.
    EXPECT_EQ(save.GetNextUnlockedOrdersCategory(OrdersCategory::Scales), OrdersCategory::Burger);
    EXPECT_EQ(save.GetNextUnlockedOrdersCategory(), OrdersCategory::Burger) << "after the current Juice";

    EXPECT_EQ(save.GetNextLockedOrdersCategory(OrdersCategory::Juice), OrdersCategory::Sweets);
    // IceCream is row 3, the last. The search goes on at row 0, passes the open Burger and Juice
    // and stops at Sweets in row 2.
    EXPECT_EQ(save.GetNextLockedOrdersCategory(OrdersCategory::IceCream), OrdersCategory::Sweets) << "wrapping";
    save.SetOrdersCategoryUnlocked(OrdersCategory::Sweets);
    EXPECT_EQ(save.GetNextLockedOrdersCategory(OrdersCategory::Scales), OrdersCategory::IceCream)
        << "a category in no row starts the search at row 0";
}

TEST_F(OrdersCategoriesTest, OnceAllAreUnlockedTheNextCategoryIsARandomRowOtherThanTheCurrentOne) {
    Remote(R"({"_ordersCategoriesUnlockSequence":[{"Category":2,"Levels":0},{"Category":3,"Levels":2},
                                                  {"Category":4,"Levels":2}]})");
    Design(R"({"_randomLevels":[{"_category":2},{"_category":3},{"_category":4}]})");
    GameSaveData& save = Save();
    save.UnlockAllCategories();
    // The random draw applies only once nothing is locked, so the checks below mean nothing if
    // this fails.
    ASSERT_TRUE(save.IsAllOrdersCategoriesUnlocked());
    EXPECT_EQ(save.GetNextLockedOrdersCategory(), std::nullopt);
    save.SetCurrentOrderCategory(OrdersCategory::Burger);
    // The answer comes from a random draw, so it is asked for fifty times; a single call could be
    // right by luck.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(save.GetNextUnlockedOrdersCategory(), OrdersCategory::Juice)
            << "row 0 holds the current category, so row 1 answers; the last row is never drawn";
}

TEST_F(OrdersCategoriesTest, AOneRowSequenceWrapsToItsOnlyRowOnceAllAreUnlocked) {
    Remote(R"({"_ordersCategoriesUnlockSequence":[{"Category":2,"Levels":0}]})");
    Design(R"({"_randomLevels":[{"_category":2}]})");
    GameSaveData& save = Save();
    // The only row opens at 0 levels, so everything counts as unlocked without a call to unlock
    // it.
    ASSERT_TRUE(save.IsAllOrdersCategoriesUnlocked());
    EXPECT_EQ(save.CurrentOrderCategory(), OrdersCategory::Burger);
    // There is no other row to draw, so the current category has to come back.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(save.GetNextUnlockedOrdersCategory(), OrdersCategory::Burger);
}

TEST_F(OrdersCategoriesTest, AnEmptiedUnlockSequenceIsReportedAndLeavesTheStateReadable) {
    Remote(R"({"_ordersCategoriesUnlockSequence":[]})");
    // The messages are announced before the first access, since reading the state is what reports
    // the empty sequence.
    log.Expect("_ordersCategoriesUnlockSequence is empty");
    log.Expect("No orders category is unlocked");
    GameSaveData& save = Save();
    EXPECT_EQ(save.CurrentOrderCategory(), OrdersCategory::Burger) << "the pool's first row";
    EXPECT_EQ(save.GetNextUnlockedOrdersCategory(), OrdersCategory::Burger);
    EXPECT_EQ(save.GetNextLockedOrdersCategory(), std::nullopt);
    // There are no rows to unlock, yet the call has to return normally and leave a state that can
    // be saved.
    save.SetIsFixedOrderSequenceMode(true);
    save.Save();
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("CurrentOrderCategory":null,)")) << "the fallback is not stored";

    std::string written = Stored();
    Restart();
    // Compared before the current category is read, because that read would replace the stored
    // null.
    EXPECT_EQ(ToJson(Save()), written);
    // Called for its effect: it puts the default from the reloaded settings into the state, so the
    // save below writes 2.
    Save().CurrentOrderCategory();
    Save().Save();
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("CurrentOrderCategory":2,)"))
        << "the designer's sequence applies again";
}

} // namespace
