/*
 * Checks how Draggable gathers votes from the handlers of its three drag phases. Each Voter logs
 * its object's name in a shared list and returns a fixed answer; a phase counts as cancelled when
 * at least one answer is true. The tests call the phase methods directly, then read the log for
 * the order of calls and the flags for the result.
 */
#include "Framework/Dragging/Draggable.h"

#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

#include <string>
#include <vector>

namespace {

// Shared by the voters of every test, so it is cleared in SetUp and again for each row of answers;
// names left over would break the comparisons.
std::vector<std::string> calls;

/// Votes its fixed answer and notes that it was asked.
class Voter : public Component {
public:
    bool Vote(PointerEvent&) {
        calls.push_back(Owner().Name());
        return answer;
    }
    bool answer = false;
};
REGISTER_COMPONENT(Voter, Component);

class DraggableTest : public TestWorld {
protected:
    void SetUp() override { calls.clear(); }

    // Each voter gets an object of its own, so its name tells it apart in the log and it can be
    // destroyed alone.
    Voter& MakeVoter(const char* name, bool answer) {
        Voter& voter = SceneObject::Create(name).AddComponent<Voter>();
        voter.answer = answer;
        return voter;
    }

    ZorvTools::Draggable& draggable = SceneObject::Create("Lid").AddComponent<ZorvTools::Draggable>();
    PointerEvent eventData;
};

TEST_F(DraggableTest, EveryHandlerVotesOnceAndOneTrueCancelsThePhase) {
    struct Row {
        std::vector<bool> answers;
        bool cancelled;
    };
    // In the third row a true vote comes in the middle, so the last voter shows that voting goes
    // on after the phase is already cancelled.
    const Row rows[] = {{{}, false}, {{false, false}, false}, {{false, true, false}, true}, {{true, true}, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answers.size());
        calls.clear();
        // A new lid for each row, since handlers of the row before would otherwise vote again.
        ZorvTools::Draggable& lid = SceneObject::Create("Lid").AddComponent<ZorvTools::Draggable>();
        std::vector<std::string> expected;
        for (bool answer : row.answers) {
            // The size before the push is the voter's number, so the names run from Voter0 in the
            // order of subscription.
            expected.push_back("Voter" + std::to_string(expected.size()));
            lid.DragBegan.Add(&MakeVoter(expected.back().c_str(), answer), &Voter::Vote);
        }
        lid.OnBeginDrag(eventData);
        EXPECT_EQ(lid.IsDragBeganCancelled, row.cancelled);
        EXPECT_EQ(calls, expected) << "in subscription order, none skipped";
    }
}

TEST_F(DraggableTest, EachPhaseKeepsItsOwnVote) {
    // Only the middle phase has a handler, so its true vote must show in one flag and leave the
    // other two false.
    draggable.Dragged.Add(&MakeVoter("Stopper", true), &Voter::Vote);
    draggable.OnBeginDrag(eventData);
    draggable.OnDrag(eventData);
    draggable.OnEndDrag(eventData);
    EXPECT_FALSE(draggable.IsDragBeganCancelled);
    EXPECT_TRUE(draggable.IsDraggedCancelled);
    EXPECT_FALSE(draggable.IsDragEndedCancelled);
}

TEST_F(DraggableTest, UnsubscribingRemovesOneSubscriptionOnly) {
    Voter& first = MakeVoter("First", false);
    Voter& second = MakeVoter("Second", false);
    draggable.Dragged.Add(&first, &Voter::Vote);
    draggable.Dragged.Add(&second, &Voter::Vote);
    draggable.Dragged.Add(&first, &Voter::Vote);
    // The list is First, Second, First; taking out the earliest match leaves Second, First, while
    // removing the latest would leave First, Second.
    draggable.Dragged.Remove(&first, &Voter::Vote);
    // This one never subscribed, so removing it must leave the list as it is.
    draggable.Dragged.Remove(&MakeVoter("Stranger", true), &Voter::Vote);

    draggable.OnDrag(eventData);
    EXPECT_EQ(calls, (std::vector<std::string>{"Second", "First"})) << "the first subscription went";
}

TEST_F(DraggableTest, AHandlerWhoseOwnerIsGoneIsSkipped) {
    Voter& gone = MakeVoter("Gone", true);
    draggable.DragEnded.Add(&gone, &Voter::Vote);
    // Its answer is true, so if it were still called it would show both in the log and in the
    // flag.
    world.DestroyImmediate(gone.Owner());

    draggable.OnEndDrag(eventData);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(draggable.IsDragEndedCancelled);
}

} // namespace
