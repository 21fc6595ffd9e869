/*
 * Plays the sushi counter from loading to the finished box with real physics. Play builds an
 * order, loads the table, takes the boxes from that table instead of having them made from the
 * order, and starts the level; the tests then tap pieces and let time pass. Progress shows in
 * three places that must agree: the generator's list of pieces still needed, the box's places and
 * the count of completions. The last two tests cover the box's places on their own and the change
 * to a fresh counter.
 */
#include "MiniGames/Sushi/SushiCircleLevel.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Items/Actions/ExtendedCollectAction.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/InputModules/SimpleTapModule.h"
#include "MiniGames/LevelSetting.h"
#include "MiniGames/Support/ShopWorld.h"
#include "MiniGames/Sushi/SushiCircleBox.h"
#include "MiniGames/Sushi/SushiCircleConveyor.h"
#include "MiniGames/Sushi/SushiCircleGenerator.h"
#include "MiniGames/Sushi/SushiCircleTable.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Setting = CustomersOrder::TargetSetting;

class SushiCircleLevelTest : public ShopWorld {
protected:
    /// Loads the sushi bar and its box and starts the level the way the level flow does for a sushi part.
    void Play(std::initializer_list<const char*> names) {
        order = Order(Setting::SushiCircle, names, CustomersOrder::SortMode::ManualBoxesInit);
        // The places a box hands out depend on this count, so it is set before the counter and its
        // box are loaded.
        SushiCircleLevel::SetCurrentCount(int(names.size()));
        level = LevelSetting::GetFor(Setting::SushiCircle);
        level->PrepareInput();
        ASSERT_TRUE(tablesManager->InitTable(Setting::SushiCircle, false));
        table = dynamic_cast<SushiCircleTable*>(tablesManager->GetTable());
        ASSERT_TRUE(table);
        table->InitWith(GoodsOf(order), 0);
        // The boxes belong to the sushi table, so the manager is given them; this goes with the
        // ManualBoxesInit sorting of the order above.
        boxesManager->ManualInitBoxes(order, table->CustomBoxes());
        // Boxes must be in the manager by now, since the level receives them here and again in
        // StartLevel, on either side of generating the pieces.
        level->PrepareLevelToStart(*table, boxesManager->Boxes());
        table->GenerateItems({});
        level->StartLevel(*table, boxesManager->Boxes());
        box = dynamic_cast<SushiCircleBox*>(boxesManager->Boxes().front().Get());
        ASSERT_TRUE(box);
        level->LevelStarted();
        boxesManager->AllTargetsCompleted.Add(&*tablesManager, [this] { ++completions; });
        // Gives the pieces time to settle on their plates, so that the tests begin with a running
        // belt.
        StepSeconds(settle);
    }
    float settle = 2;
    /// The pieces of this kind on the belt that were not tapped yet.
    std::vector<Ref<Item>> Riding(const std::string& name) const {
        std::vector<Ref<Item>> found;
        // A taken piece can still be in the table's list, so being listed is not enough to count
        // as riding.
        for (const Ref<Item>& piece : table->Items())
            if (piece && piece->Name() == name && !table->IsTaken(*piece))
                found.push_back(piece);
        return found;
    }
    // Calls the tap module directly, so no pointer position or camera is involved. The piece must
    // have a SimpleTapModule, as the result is dereferenced.
    static void Tap(Item& piece) {
        PointerEvent touch;
        piece.TryGetModule<SimpleTapModule>()->OnItemTapped(piece, touch);
    }

    CustomersOrder order;
    std::unique_ptr<BaseLevel> level;
    Ref<SushiCircleTable> table;
    Ref<SushiCircleBox> box;
    int completions = 0;
};

TEST_F(SushiCircleLevelTest, EveryPlateGetsAPieceThatRidesTheBeltWithoutFallingOff) {
    Play({"SalmonNigiri", "TunaNigiri", "SalmonNigiri", "TunaNigiri"});
    EXPECT_EQ(level->TrackingName(), "sushi_circle");
    EXPECT_EQ(level->UIType(), UIContainerType::Combined);
    const int plates = table->Generator()->PlaceholdersCount();
    EXPECT_GE(plates, 12);
    EXPECT_LE(plates, 16);
    // The order wants only four pieces, yet each plate carries one; the others are there to choose
    // among.
    ASSERT_EQ(int(table->Items().size()), plates);
    // Keyed by the item's address, which works because no piece is tapped or removed during this
    // test.
    std::map<const Item*, Vector3> start;
    for (const Ref<Item>& piece : table->Items())
        start[piece.Get()] = piece->GetTransform().Position();
    StepSeconds(12);
    for (const Ref<Item>& piece : table->Items()) {
        const Vector3 at = piece->GetTransform().Position();
        EXPECT_GT(at.y, 6.6f) << piece->Name() << " fell off its plate";
        const Vector3 belt = table->Generator()->Conveyor()->GetTransform().Position();
        EXPECT_LT(std::abs(at.z - belt.z), 1.95f) << piece->Name() << " left the belt";
        EXPECT_LT(std::abs(at.x - belt.x), 0.9f) << piece->Name() << " left the belt";
        EXPECT_GT(Distance(at, start[piece.Get()]), 1.0f) << piece->Name() << " did not ride";
        float nearest = 99;
        // Multiplying by (1, 0, 1) drops the height, so only the sideways distance from piece to
        // plate is measured.
        for (const Ref<Rigidbody>& plate : table->Generator()->Conveyor()->Bodies())
            nearest =
                std::min(nearest, Distance(plate->GetTransform().Position() * Vector3(1, 0, 1), at * Vector3(1, 0, 1)));
        EXPECT_LT(nearest, 0.15f) << piece->Name() << " slid off the middle of its plate";
    }
}

TEST_F(SushiCircleLevelTest, TappedPiecesFlyIntoTheirPlacesAndASecondTapOnOneInFlightTakesNothing) {
    Play({"SalmonNigiri", "TunaNigiri", "SalmonNigiri", "TunaNigiri"});
    // Riding compares display names, which have a space, while Play takes resource names such as
    // SalmonNigiri.
    std::vector<Ref<Item>> salmon = Riding("Salmon Nigiri");
    std::vector<Ref<Item>> tuna = Riding("Tuna Nigiri");
    ASSERT_GE(salmon.size(), 2u);
    ASSERT_GE(tuna.size(), 2u);

    Tap(*salmon[0]);
    // Three steps are few enough to leave the piece in flight for the second tap.
    Step(3);
    Tap(*salmon[0]);
    // Four pieces were wanted and one tap counted, so three remain; the count drops at the tap and
    // not on landing.
    EXPECT_EQ(table->Generator()->ItemsForWin().size(), 3u) << "a tap on a piece in flight counted";
    StepSeconds(1.5);
    Tap(*salmon[0]);
    EXPECT_EQ(table->Generator()->ItemsForWin().size(), 3u) << "a tap on a piece in the box counted";

    for (Item* piece : {salmon[1].Get(), tuna[0].Get(), tuna[1].Get()}) {
        Tap(*piece);
        Step(10);
    }
    StepSeconds(2);
    // One completion for the whole order, not one for each kind or piece.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box->ItemsLeft(), 0);
    ASSERT_EQ(box->CollectedItems().size(), 4u);
    EXPECT_EQ(salmon[0]->TargetMovement->Owner().Name(), "A") << "the first piece takes the first of four places";
    for (const Ref<Item>& piece : box->CollectedItems()) {
        // Landed pieces are kinematic, so physics can't push them off their places.
        EXPECT_TRUE(piece->GetRigidbody()->IsKinematic());
        EXPECT_LT(Distance(piece->GetTransform().Position(), piece->TargetMovement->Position()), 0.01f);
    }
    // Compares addresses: the level must return the box that was filled, not a copy, and move it
    // under the manager.
    EXPECT_EQ(&level->CreateBoxForResultScreen(boxesManager->GetTransform(), order), box.Get())
        << "the filled box itself goes to the customer";
    EXPECT_EQ(box->GetTransform().Parent(), &boxesManager->GetTransform());
    EXPECT_EQ(box->GetTransform().LocalPosition(), BaseLevel::OrderFakeBoxPosition);
    EXPECT_EQ(box->CollectedItems().front()->GetTransform().Parent()->Owner().GetComponentInParent<SushiCircleBox>(),
              box.Get())
        << "the pieces go with it";
    // The box already holds the tapped pieces, so there is nothing to generate for the result
    // screen.
    EXPECT_FALSE(level->PrepareFinalOrderContentGenerator(*box, {}, {}));
}

TEST_F(SushiCircleLevelTest, APieceTheOrderNoLongerWantsIsNotTakenAndRidesOn) {
    Play({"SalmonNigiri", "TunaNigiri", "SalmonNigiri", "TunaNigiri"});
    std::vector<Ref<Item>> other;
    for (const Ref<Item>& piece : table->Items())
        if (piece->Name() != "Salmon Nigiri" && piece->Name() != "Tuna Nigiri")
            other.push_back(piece);
    // The test needs at least one piece of a kind the order does not name.
    ASSERT_FALSE(other.empty());
    Tap(*other.front());
    std::vector<Ref<Item>> salmon = Riding("Salmon Nigiri");
    ASSERT_GE(salmon.size(), 2u);
    // The taps come with no step between them, so the limit of two must hold at the moment of the
    // tap, before any piece has landed.
    for (const Ref<Item>& piece : salmon)
        Tap(*piece);
    StepSeconds(2);
    // Two salmon are taken and the stray tap counts for nothing, which leaves the two tuna.
    EXPECT_EQ(table->Generator()->ItemsForWin().size(), 2u);
    EXPECT_FALSE(other.front()->IsCollected());
    // The first two salmon tapped are the ones taken, so the check starts at the third; with just
    // two on the belt it has nothing to do.
    for (size_t i = 2; i < salmon.size(); ++i)
        EXPECT_FALSE(salmon[i]->IsCollected()) << "a third salmon was taken for a two-salmon order";
    EXPECT_EQ(box->ItemsLeft(), 2);
}

TEST_F(SushiCircleLevelTest, TheBoxHandsOutThePlacesOfTheOrdersSizeAndTheLastOneOnceTheyRunOut) {
    struct Row {
        int count;
        std::vector<std::string> places;
    };
    // Each row asks once more than there are places: with four, the fifth request gets D again
    // instead of null.
    const Row rows[] = {
        {4, {"A", "B", "C", "D", "D"}},
        {6, {"1", "2", "3", "4", "5", "6", "6"}},
    };
    for (const Row& row : rows) {
        SushiCircleLevel::SetCurrentCount(row.count);
        auto& made = *Resources::Instantiate("templates/boxes/SushiBox").GetComponent<SushiCircleBox>();
        Item& piece = *Resources::Instantiate("SalmonNigiri").GetComponent<Item>();
        for (size_t i = 0; i < row.places.size(); ++i) {
            // Every request moves on to the next place, even for the same piece, and also stores
            // that place in the piece.
            Transform* place = made.GetTargetTransformForItem(piece);
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->Owner().Name(), row.places[i]) << row.count << " places, piece " << i;
            EXPECT_EQ(piece.TargetMovement.Get(), place);
        }
        made.ProcessingItem = &piece;
        made.ThrowItemOut();
        // A default handle means that no throw routine was started.
        EXPECT_EQ(piece.ThrowOperation, RoutineHandle()) << "the box never throws a piece back";
    }
}

TEST_F(SushiCircleLevelTest, TheNextSushiOrderGetsAFreshCounterWithABoxAfterTheLastBoxLeftWithItsCustomer) {
    Play({"EggNigiri", "Onigiri", "EggNigiri", "Onigiri"});
    // Takes the box away from the counter, which is what forces the next InitTable to build a new
    // one.
    level->CreateBoxForResultScreen(boxesManager->GetTransform(), order);
    Ref<Table> first = table.Get();
    EXPECT_TRUE(tablesManager->InitTable(Setting::SushiCircle, false)) << "the counter was kept without its box";
    // The old counter is gone only after a step; the Ref to it then tests false.
    Step(1);
    EXPECT_FALSE(first) << "the old counter stays behind";
    Table& next = *tablesManager->GetTable();
    ASSERT_EQ(next.CustomTargetBoxes().size(), 1u);
    EXPECT_TRUE(next.CustomTargetBoxes().front());
}

} // namespace
