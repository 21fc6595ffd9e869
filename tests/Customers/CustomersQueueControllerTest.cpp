/*
 * Drives a customer queue through its life: filling from the save, walking up, leaving,
 * replacement and a type without a template. The tests give an order, advance simulated time and
 * then read positions, angles and animator flags. Places lie 4 apart along x from the order
 * position at the origin, so a settled line of two stands at 0 and 4, and a line that has yet to
 * move up stands at 4 and 8. The save data and the customer library are shared instances, so tests
 * of the saved line delete the old one first.
 */
#include "Customers/CustomersQueueController.h"
#include "Customers/CustomerController.h"
#include "Customers/CustomersLibrary.h"

#include "Data/Save/GameSaveData.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/TempFolder.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

using Saved = GameSaveData::SavedCustomer;

class CustomersQueueControllerTest : public TestWorld {
protected:
    void SetUp() override {
        // The folder outlives the world, which saves the game state as it ends.
        static TempFolder folder;
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder.Path()));
        // The queue draws its customers from this shared library, so the cache has to stand before
        // any line is filled.
        CustomersLibrary::Instance()->BuildRuntimeCache();
        queue = &SceneObject::Create("Queue").AddComponent<CustomersQueueController>();
        // The times here set the waits in the tests: a walk takes 1 s and a turn 0.4 s. Changing
        // either means checking each StepSeconds below.
        SetFields(*queue, R"({"_orderPosition": [0, 0, 0], "_cashBoxShift": [0, 0, 3], "_walkAwayShift": [-10, 0, 0],
                              "_nextCustomerShift": [4, 0, 0], "_orderRotation": [0, 180, 0],
                              "_lineRotation": [0, 90, 0], "_walkAwayRotation": [0, -90, 0],
                              "_walkTime": 1, "_turnTime": 0.4})");
    }
    // Drops the settings after the last test, before the static folder is destroyed at program
    // exit.
    static void TearDownTestSuite() { StoredSettings::SetCurrent(nullptr); }
    static Vector3 At(CustomerController* customer) { return customer->GetTransform().LocalPosition(); }
    std::vector<CustomerType> Types() const {
        std::vector<CustomerType> types;
        for (const Ref<CustomerController>& customer : queue->Customers())
            types.push_back(customer->GetCustomerType());
        return types;
    }

    // Not owned: the component belongs to the scene object that SetUp creates anew for each test.
    CustomersQueueController* queue = nullptr;
};

TEST_F(CustomersQueueControllerTest, FillsTheLineFromTheSavedQueue) {
    struct Row {
        const char* name;
        std::optional<std::vector<Saved>> saved; ///< absent: nothing saved
        size_t customers;
    };
    const Row rows[] = {
        {"nothing saved", std::nullopt, 2},
        {"one saved", std::vector<Saved>{{CustomerType::Vampire, 5}}, 2},
    };
    // The checks after the loop read the state left by the last row, so the Vampire row has to
    // stay last.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameSaveData& save = GameSaveData::Instance();
        save.DeleteSavedCustomers();
        if (row.saved) {
            // Just one entry is passed on, yet the line has two places. The second is filled with
            // a random common customer, as the checks after the loop show.
            std::vector<std::optional<Saved>> entries(row.saved->begin(), row.saved->end());
            save.SaveCustomers(entries);
        }
        queue->FillStaticQueue();
        ASSERT_EQ(queue->Customers().size(), row.customers);
        for (size_t i = 0; i < queue->Customers().size(); ++i)
            EXPECT_EQ(At(queue->Customers()[i].Get()), Vector3(4.0f * float(i), 0, 0));
    }
    EXPECT_EQ(Types()[0], CustomerType::Vampire);
    EXPECT_EQ(queue->CurrentCustomer()->LookData(), 5);
    EXPECT_TRUE(CustomersLibrary::Instance()->IsCustomerTypeMatched(Types()[1], CustomerType::AnyCommon))
        << "the second place was saved as any common customer";
    EXPECT_NE(queue->Customers()[1]->LookData(), -1) << "a look saved as none is chosen at random";
    const GameSaveData& save = GameSaveData::Instance();
    ASSERT_TRUE(save.CustomersLookData());
    // The first look is the saved 5, kept as it was; the second is the one drawn while filling,
    // now written back to the save.
    EXPECT_EQ(*save.CustomersLookData(), (std::vector<int64_t>{5, queue->Customers()[1]->LookData()}))
        << "the drawn look is saved, so that the line comes back the same";
}

TEST_F(CustomersQueueControllerTest, ASavedLineOfOneOrNoneGivesThatManyCustomers) {
    GameSaveData& save = GameSaveData::Instance();
    for (size_t length : {size_t(1), size_t(0)}) {
        save.DeleteSavedCustomers();
        // The save is loaded from JSON here so that the stored list has exactly one or no entry.
        // Type 7 is read as ZombieBoy, and as the list of looks is empty, a look has to be drawn
        // for that customer.
        std::string json = length == 1 ? R"({"CustomersSavedType": [7], "CustomersLookData": []})"
                                       : R"({"CustomersSavedType": [], "CustomersLookData": []})";
        // FromJson returns the error text, so an empty string means that the save was read.
        ASSERT_EQ(FromJson(save, json), "");
        queue->FillStaticQueue();
        EXPECT_EQ(queue->Customers().size(), length);
        EXPECT_EQ(save.CustomersSavedType()->size(), length) << "a short saved line stays short";
        // With length 0 there is no front customer, and reading the first type would run past the
        // end of the vector.
        if (length == 1) {
            EXPECT_EQ(Types()[0], CustomerType::ZombieBoy);
            EXPECT_NE(queue->CurrentCustomer()->LookData(), -1);
        }
    }
}

TEST_F(CustomersQueueControllerTest, TheLineWalksUpOneAfterAnotherAndTheFrontCustomerTurnsToTheCounter) {
    queue->InitEndlessQueue(2, CustomerType::AnyCommon);
    ASSERT_EQ(queue->Customers().size(), 2u);
    CustomerController* first = queue->Customers()[0].Get();
    CustomerController* second = queue->Customers()[1].Get();
    EXPECT_EQ(At(first), Vector3(4, 0, 0));
    EXPECT_EQ(At(second), Vector3(8, 0, 0));
    // From here the clock runs: at 0.2 s only the first customer is under way, and at 0.4 s the
    // second has been walking for 0.1 s.
    queue->MoveLine(0);
    StepSeconds(0.2);
    EXPECT_LT(At(first).x, 4.0f);
    EXPECT_EQ(At(second).x, 8.0f) << "the second starts 0.3 s after the first";
    StepSeconds(0.2);
    EXPECT_LT(At(second).x, 8.0f);
    // This brings the total to 1.6 s. The first has had time for its walk of 1 s and its turn of
    // 0.4 s, and the second, starting at 0.3 s, has ended its walk at 1.3 s.
    StepSeconds(1.2);
    EXPECT_EQ(At(first), Vector3(0, 0, 0));
    EXPECT_EQ(At(second), Vector3(4, 0, 0));
    EXPECT_FALSE(first->GetAnimator()->GetBool("Walk"));
    // The front customer ends at the order rotation of 180 degrees, the one behind it at the line
    // rotation of 90.
    EXPECT_NEAR(first->GetTransform().LocalEulerAngles().y, 180, 0.5f);
    EXPECT_NEAR(second->GetTransform().LocalEulerAngles().y, 90, 0.5f);
}

TEST_F(CustomersQueueControllerTest, ACustomerWhoLeavesIsReplacedAtTheBackOfTheLine) {
    for (bool withOrder : {true, false}) {
        SCOPED_TRACE(withOrder ? "served" : "without an order");
        queue->InitEndlessQueue(2, CustomerType::Girl);
        queue->MoveLine(0);
        StepSeconds(2);
        // Held as a Ref, because the object is destroyed during the test: the Ref then turns
        // false, where a raw pointer would dangle.
        Ref<CustomerController> leaving = queue->CurrentCustomer();
        int done = 0;
        Callback<> callback = Callback<>::Free([&] { ++done; });
        if (withOrder)
            queue->FreeCurrentCustomer(callback);
        else
            queue->FreeCurrentCustomerWithoutOrder(callback);
        // The leaving customer drops out of the list at once, while its object still has to walk
        // away.
        ASSERT_EQ(queue->Customers().size(), 1u);
        if (!withOrder) {
            // 0.3 s is less than the turn time of 0.4 s, so the customer still stands at the
            // origin although its Walk flag is already set.
            StepSeconds(0.3);
            EXPECT_EQ(At(leaving.Get()), Vector3(0, 0, 0)) << "it turns before it walks";
            EXPECT_TRUE(leaving->GetAnimator()->GetBool("Walk"));
        }
        // Without an order the total is now 1.8 s, enough for 0.4 s of turning and 1 s of walking.
        // With an order these 1.5 s are the whole wait.
        StepSeconds(1.5);
        EXPECT_FALSE(leaving) << "the customer is gone once it has walked away";
        EXPECT_EQ(done, 1);
        ASSERT_EQ(queue->Customers().size(), 2u);
        // The newcomer waits at x = 8, where the second customer of a line that has not moved up
        // stands; nothing has called MoveLine since.
        EXPECT_EQ(At(queue->Customers()[1].Get()), Vector3(8, 0, 0));
        EXPECT_EQ(queue->Customers()[1]->GetCustomerType(), CustomerType::Girl);
        // The line is emptied and given a frame before the next pass builds its own.
        queue->ForceClear();
        Step();
    }
}

TEST_F(CustomersQueueControllerTest, AReplacementKeepsAMatchingCustomerAndSwapsAnotherForANewOne) {
    queue->InitQueue(2);
    CustomerController* zombie = queue->ReplaceCustomer(0, CustomerType::ZombieGirl);
    ASSERT_NE(zombie, nullptr);
    // ZombieGirl already satisfies AnyUndead, so the same object comes back. Comparing pointers
    // shows that no equal copy was made.
    EXPECT_EQ(queue->ReplaceCustomer(0, CustomerType::AnyUndead), zombie);
    Ref<CustomerController> boy = queue->ReplaceCustomer(0, CustomerType::Boy);
    EXPECT_EQ(queue->CurrentCustomer(), boy.Get());
    CustomerController* undead = queue->ReplaceCustomer(0, CustomerType::AnyUndead);
    EXPECT_NE(undead, boy.Get());
    EXPECT_TRUE(
        CustomersLibrary::Instance()->IsCustomerTypeMatched(undead->GetCustomerType(), CustomerType::AnyUndead));
    // Only place 0 was ever filled: ReplaceCustomer creates a customer in an empty place and puts
    // later ones in the same place, so the count stays at one.
    EXPECT_EQ(queue->Customers().size(), 1u);
    // The replaced customer's object is gone after the next frame, which is when its Ref is
    // checked.
    Step();
    EXPECT_FALSE(boy);

    queue->TeleportCurrentCustomerToCashBox();
    // The order position plus the cash box shift, (0, 0, 0) + (0, 0, 3), reached at once without a
    // step.
    EXPECT_EQ(At(undead), Vector3(0, 0, 3));
}

TEST_F(CustomersQueueControllerTest, ACustomerTheLibraryLacksIsAnErrorAndLeavesThePlaceEmpty) {
    // The expected error has to be announced before the call that logs it.
    log.Expect("no customer of type");
    queue->InitQueue(2);
    EXPECT_EQ(queue->CreateCustomer(1, CustomerType(42)), nullptr);
    queue->ForceClear();
    EXPECT_EQ(queue->CurrentCustomer(), nullptr);
}

} // namespace
