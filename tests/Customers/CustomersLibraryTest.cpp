/*
 * Checks how a CustomersLibrary hands out customer templates: by exact type, by random draw from a
 * group type, with a type excluded, and how it matches a type against a group. The fixture builds
 * templates as scene objects, reads them into the library's list from JSON and then builds the
 * runtime cache that the draws work on. Warnings are read back from the log as text. Draws are
 * random, so the tests repeat them often enough that missing a member by chance is next to
 * impossible.
 */
#include "Customers/CustomersLibrary.h"
#include "Customers/CustomerController.h"

#include "Engine/Content/AssetType.h"
#include "Engine/Content/Json.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Keeps the order of the log, so a test can check the sequence of warnings as well as their text.
// Entries of other levels are dropped.
std::vector<std::string> WarningTexts(const LogCapture& log) {
    std::vector<std::string> texts;
    for (const LogEntry& entry : log.Entries())
        if (entry.level == LogLevel::Warning)
            texts.push_back(entry.text);
    return texts;
}

class CustomersLibraryTest : public TestWorld {
protected:
    /// A template of the type; templates' hooks never run, so nothing more is needed to list it.
    CustomerController& Template(const std::string& name, CustomerType type) {
        SceneObject& object = SceneObject::CreateTemplate(name);
        CustomerController& customer = object.AddComponent<CustomerController>();
        // The enum goes in as its integer value, since the field is filled from JSON and not
        // through a setter.
        SetFields(customer, "{\"_customerType\": " + std::to_string(int(type)) + "}");
        return customer;
    }
    /// The library's list, where the number n stands for customers[n] and null for an empty entry.
    void List(const std::string& json, std::vector<Object*> customers) { List(library, json, std::move(customers)); }
    // The ASSERT inside leaves only this helper when it fails; the calling test runs on with a
    // library whose cache was not built.
    void List(CustomersLibrary& target, const std::string& json, std::vector<Object*> customers) {
        struct ById : ReadContext {
            std::vector<Object*> objects;
            // Each number is an index into objects. In "[0, 1, 2, 3, 4, null, 5, 6, 7]" the null
            // uses up no index, so the 5 after it is still the sixth customer. An index past the
            // end makes at() throw instead of reading beyond the vector.
            Object* Resolve(JsonView value, const std::type_info&) override {
                return objects.at(static_cast<size_t>(value.AsInt64()));
            }
        } context;
        context.objects = std::move(customers);
        JsonDocument values = *JsonDocument::Parse("{\"_customers\": " + json + "}");
        ReadFields(AssetType::Find(typeid(CustomersLibrary))->Fields(), FieldSelf(&target), values.Root(), context);
        ASSERT_EQ(context.Error(), "");
        // Must follow the read, because the cache is built from the list just filled.
        target.BuildRuntimeCache();
    }
    /// The four common customers, in the order Boy, Girl, Man, Woman.
    std::vector<Object*> Commons() {
        // A braced list is evaluated left to right, so the indices 0 to 3 in the tests' JSON
        // reliably mean Boy, Girl, Man, Woman.
        return {&Template("Boy", CustomerType::Boy), &Template("Girl", CustomerType::Girl),
                &Template("Man", CustomerType::Man), &Template("Woman", CustomerType::Woman)};
    }

    CustomersLibrary library;
};

TEST_F(CustomersLibraryTest, GivesTheExactTypeEveryTimeWithoutTouchingTheGroupHistory) {
    std::vector<Object*> commons = Commons();
    List("[0, 1, 2, 3]", commons);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(library.GetCustomer(CustomerType::Boy)->Owner().Name(), "Boy");
    // Were an exact request remembered as the previous pick, Boy could never come out of the group
    // draw that follows it, and the set would stop at three types. Each pass needs a fresh
    // library, since only its first group draw is of interest. The loop ends early once all four
    // types are seen.
    std::set<CustomerType> firstGroupDraws;
    for (int i = 0; i < 200 && firstGroupDraws.size() < 4; ++i) {
        CustomersLibrary fresh;
        List(fresh, "[0, 1, 2, 3]", commons);
        fresh.GetCustomer(CustomerType::Boy);
        firstGroupDraws.insert(fresh.GetCustomer(CustomerType::AnyCommon)->GetCustomerType());
    }
    EXPECT_EQ(firstGroupDraws.size(), 4u) << "the first draw from a group can be any member";
}

TEST_F(CustomersLibraryTest, AGroupDrawNeverRepeatsThePreviousPick) {
    List("[0, 1, 2, 3]", Commons());
    // The first draw has no predecessor to differ from, so it only seeds the comparison and is not
    // counted in seen.
    CustomerType previous = library.GetCustomer(CustomerType::AnyCommon)->GetCustomerType();
    std::map<CustomerType, int> seen;
    for (int i = 0; i < 400; ++i) {
        CustomerType drawn = library.GetCustomer(CustomerType::AnyCommon)->GetCustomerType();
        EXPECT_NE(drawn, previous);
        ++seen[drawn];
        previous = drawn;
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(CustomersLibraryTest, SortsTemplatesIntoGroupsAndWarnsOfBadEntries) {
    std::vector<Object*> customers = Commons();
    customers.push_back(&Template("SecondBoy", CustomerType::Boy));
    customers.push_back(&Template("Zombie", CustomerType::ZombieGirl));
    customers.push_back(&Template("Wolf", CustomerType::HarryBoy));
    customers.push_back(&Template("Crowd", CustomerType::Any));
    List("[0, 1, 2, 3, 4, null, 5, 6, 7]", customers);
    // The warnings come in list order: the second Boy at index 4, the null, then Crowd at the end.
    // The exact match also proves that Zombie and Wolf cause none.
    EXPECT_THAT(WarningTexts(log),
                testing::ElementsAre("Customer with type 'Boy' is already exists. Object 'SecondBoy' skipped.",
                                     "CustomersLibrary has null references.",
                                     "Invalid customer type 'Any' in object 'Crowd'."));
    // Of two templates with one type, the earlier in the list answers an exact request.
    EXPECT_EQ(library.GetCustomer(CustomerType::Boy)->Owner().Name(), "Boy");

    struct Row {
        CustomerType customer, target;
        bool matched;
    };
    // HarryBoy counts as horrible but not as undead, while ZombieGirl is both. Vampire has no
    // template in this list and is expected not to match the undead group.
    const Row rows[] = {
        {CustomerType::Boy, CustomerType::Boy, true},
        {CustomerType::Boy, CustomerType::Girl, false},
        {CustomerType::Boy, CustomerType::AnyCommon, true},
        {CustomerType::Boy, CustomerType::Any, true},
        {CustomerType::Boy, CustomerType::AnyHorrible, false},
        {CustomerType::ZombieGirl, CustomerType::AnyUndead, true},
        {CustomerType::ZombieGirl, CustomerType::AnyHorrible, true},
        {CustomerType::HarryBoy, CustomerType::AnyUndead, false},
        {CustomerType::HarryBoy, CustomerType::AnyHorrible, true},
        {CustomerType::Vampire, CustomerType::AnyUndead, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(library.IsCustomerTypeMatched(row.customer, row.target), row.matched)
            << int(row.customer) << " against " << int(row.target);

    // Names are collected instead of types, because Boy and SecondBoy share a type and could not
    // be told apart otherwise.
    std::set<std::string> anyCommon;
    for (int i = 0; i < 300; ++i)
        anyCommon.insert(library.GetCustomer(CustomerType::AnyCommon, CustomerType::Man)->Owner().Name());
    EXPECT_EQ(anyCommon, (std::set<std::string>{"Boy", "Girl", "Woman", "SecondBoy"}))
        << "both templates of one type join the groups, and the excluded type is swapped for the last member";
    // Zombie is the sole member of this group here, so the random draw has one possible result.
    EXPECT_EQ(library.GetCustomer(CustomerType::AnyUndead)->Owner().Name(), "Zombie");
    EXPECT_EQ(library.GetCustomer(CustomerType::Vampire), nullptr);
}

} // namespace
