/*
 * Checks free functions that fill, search, repeat, convert, pick from and shuffle collections. The
 * tests call them on small literal inputs and compare the results, with counts such as zero,
 * negative and too large ones included. Callbacks count their own calls through captured
 * variables, which shows how early an iteration stops. The random tests seed the shared generator
 * first, so their draws repeat from run to run.
 */
#include "Utilities/Extensions/ArrayExtensions.h"
#include "Utilities/Collection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Quib::Extensions;
using testing::ElementsAre;

TEST(ArrayExtensionsTest, InitWithRefillsTheListFromAValueOrAFunction) {
    std::vector<int> list{9};
    list.reserve(4);
    // Without a count the list is filled up to its capacity, which the reserve above made 4; the
    // old 9 is dropped.
    EXPECT_THAT(InitWith(list, 7), ElementsAre(7, 7, 7, 7));
    EXPECT_THAT(InitWith(list, 7, 0), ElementsAre());
    // A negative count acts like zero and leaves the list empty.
    EXPECT_THAT(InitWith(list, 7, -2), ElementsAre());
    int calls = 0;
    EXPECT_THAT(InitWith(
                    list, [&] { return ++calls; }, 3),
                ElementsAre(1, 2, 3));
    // A function that takes an int gets the element's index, from 0.
    EXPECT_THAT(InitWith(
                    list, [](int i) { return i * 10; }, 3),
                ElementsAre(0, 10, 20));
}

TEST(ArrayExtensionsTest, FillWithSetsEveryElementAndVisitsGridsColumnByColumn) {
    std::vector<int> array(3, 0);
    EXPECT_THAT(FillWith(array, 4), ElementsAre(4, 4, 4));
    EXPECT_THAT(FillWith(array, [](int i) { return i + 1; }), ElementsAre(1, 2, 3));
    // Resets the elements to zero but keeps the length, unlike the vector's own clear.
    EXPECT_THAT(Clear(array), ElementsAre(0, 0, 0));

    Quib::Array2D<int> grid(2, 3);
    int order = 0;
    FillWith(grid, [&] { return order++; });
    EXPECT_EQ(grid(0, 0), 0);
    EXPECT_EQ(grid(1, 0), 1); // the first index runs inside
    EXPECT_EQ(grid(0, 1), 2);
    FillWith(grid, [](int a, int b) { return a * 10 + b; });
    EXPECT_EQ(grid(1, 2), 12);

    Quib::Array2D<int> empty(0, 5);
    FillWith(empty, 1);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(ArrayExtensionsTest, ExclusiveAddsSkipElementsAlreadyThere) {
    std::vector<std::string> list;
    // The second "a" is a duplicate within the range itself, so an element is also checked against
    // those added just before it.
    AddRangeExclusive(list, {"a", "a", "b"});
    EXPECT_THAT(list, ElementsAre("a", "b"));
    EXPECT_FALSE(AddExclusive(list, std::string("a")));

    struct Case {
        int index;
        std::vector<std::string> expected;
    };
    // Indices outside the list are clamped: -3 inserts at the front and 99 at the end.
    for (const Case& c : {Case{-3, {"x", "a", "b"}}, Case{99, {"a", "b", "x"}}, Case{1, {"a", "x", "b"}}}) {
        std::vector<std::string> target{"a", "b"};
        EXPECT_TRUE(InsertExclusive(target, c.index, std::string("x")));
        EXPECT_EQ(target, c.expected) << "index " << c.index;
    }
    std::vector<std::string> target{"a", "b"};
    // An element already present blocks the insertion wherever it stands, and the list stays as it
    // was.
    EXPECT_FALSE(InsertExclusive(target, 0, std::string("b")));
    EXPECT_THAT(target, ElementsAre("a", "b"));
}

TEST(ArrayExtensionsTest, IterationStopsWhereItsFunctionSays) {
    const std::vector<int> values{1, 2, 3, 4};
    int sum = 0;
    ForEach(values, [&](const int& v) { sum += v; });
    ForEach(values, nullptr);
    EXPECT_EQ(sum, 10);

    int calls = 0;
    ForEachCancellable(values, [&](const int& v) {
        ++calls;
        return v != 2;
    });
    // The function returns false at 2, so 3 and 4 are not visited.
    EXPECT_EQ(calls, 2);

    EXPECT_EQ(GetIndexOf(values, 3), 2);
    EXPECT_EQ(GetIndexOf(values, 7), -1);
}

TEST(ArrayExtensionsTest, AnyStopsAtTheElementThatReachesTheCount) {
    const std::vector<int> values{1, 2, 3, 4};
    struct Case {
        int count;
        bool expected;
        int reads;
    };
    // The evens are 2 and 4: a count of 2 is reached at the fourth read, a count of 1 at the
    // second, and 3 is not reached at all. A count of 0 gives false without reading anything.
    for (const Case& c : {Case{2, true, 4}, Case{1, true, 2}, Case{3, false, 4}, Case{0, false, 0}}) {
        int reads = 0;
        EXPECT_EQ(Any(
                      values, [&](const int& v) { return ++reads, v % 2 == 0; }, c.count),
                  c.expected)
            << c.count;
        EXPECT_EQ(reads, c.reads) << c.count;
    }
    EXPECT_THROW(Any(values, nullptr, 1), std::invalid_argument);
}

TEST(ArrayExtensionsTest, SequencesRepeatAndKeepTheirTail) {
    const std::vector<char> ab{'a', 'b'};
    EXPECT_THAT(*SelfConcat(ab, 3), ElementsAre('a', 'b', 'a', 'b', 'a', 'b'));
    EXPECT_THAT(*SelfConcat(ab, 1), ElementsAre('a', 'b'));
    // Zero repeats give no result at all, rather than an empty sequence.
    EXPECT_FALSE(SelfConcat(ab, 0));

    const std::vector<char> abc{'a', 'b', 'c'};
    EXPECT_THAT(TakeLast(abc, 2), ElementsAre('b', 'c'));
    EXPECT_THAT(TakeLast(abc, 5), ElementsAre('a', 'b', 'c'));
    EXPECT_THAT(TakeLast(abc, 0), ElementsAre());
    EXPECT_THAT(TakeLast(abc, -1), ElementsAre());
}

TEST(ArrayExtensionsTest, ConvertMapsEveryEntryAndRefusesACollision) {
    const std::map<std::string, int> source{{"a", 1}, {"bb", 2}};
    const auto converted = Convert(source, [](const std::string& k, int v) { return std::pair(v * 10, k.size()); });
    EXPECT_EQ(converted, (std::map<int, size_t>{{10, 1}, {20, 2}}));
    // Both entries map to key 0, and the second one throws instead of overwriting the first.
    EXPECT_THROW(Convert(source, [](const std::string&, int) { return std::pair(0, 0); }), std::invalid_argument);
}

TEST(ArrayExtensionsTest, IsNullOrEmptyTakesNoCollectionAsEmpty) {
    const std::vector<int>* none = nullptr;
    const std::vector<int> empty;
    const std::vector<int> one{1};
    EXPECT_TRUE(Quib::Collection::IsNullOrEmpty(none));
    EXPECT_TRUE(Quib::Collection::IsNullOrEmpty(empty));
    EXPECT_FALSE(Quib::Collection::IsNullOrEmpty(&one));
}

TEST(ArrayExtensionsTest, GetRandomWithACountGivesDistinctPositionsOrWholeCopiesFirst) {
    ::Random::Seed(3);
    const std::vector<char> abc{'a', 'b', 'c'};
    for (int run = 0; run < 20; ++run) {
        // Seven from three gives two whole copies in order, then one random element.
        const std::vector<char> seven = GetRandom(abc, 7, true);
        ASSERT_EQ(seven.size(), 7u);
        EXPECT_THAT(std::vector<char>(seven.begin(), seven.begin() + 6), ElementsAre('a', 'b', 'c', 'a', 'b', 'c'));

        // Without repeats the count is cut to the size, 2; the order is random, hence the sort.
        std::vector<char> two = GetRandom(std::vector<char>{'a', 'b'}, 5, false);
        std::ranges::sort(two);
        EXPECT_THAT(two, ElementsAre('a', 'b'));

        // A count that the collection divides still draws its last copy at random.
        const std::vector<char> six = GetRandom(abc, 6, true);
        EXPECT_THAT(std::vector<char>(six.begin(), six.begin() + 3), ElementsAre('a', 'b', 'c'));
        EXPECT_THAT(std::vector<char>(six.begin() + 3, six.end()), testing::UnorderedElementsAre('a', 'b', 'c'));
    }
    EXPECT_THAT(GetRandom(std::vector<char>{}, 3, true), ElementsAre());
    EXPECT_THROW(GetRandom(abc, -1, false), std::invalid_argument);
}

TEST(ArrayExtensionsTest, RandomPicksCoverTheListAndFailOnlyWhereTheyMust) {
    ::Random::Seed(5);
    const std::vector<int> values{10, 20, 30};
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i) {
        int index = -1;
        const int picked = GetRandom(values, &index);
        ASSERT_TRUE(index >= 0 && index < 3);
        EXPECT_EQ(picked, values[size_t(index)]);
        ++seen[size_t(index)];
    }
    // An even spread gives about 100 per index, so 60 leaves wide room for chance.
    EXPECT_THAT(seen, testing::Each(testing::Gt(60)));
    EXPECT_THROW(GetRandom(std::vector<int>{}), std::out_of_range);
    // An empty list gives the type's default here, where GetRandom throws.
    EXPECT_EQ(RandomOrDefault(std::vector<std::string>{}), "");
    EXPECT_EQ(RandomOrDefault(std::vector<int>{4}), 4);
}

TEST(ArrayExtensionsTest, ShuffleKeepsTheElementsAndDrawsOnlyForLongerLists) {
    ::Random::Seed(8);
    std::vector<int> one{1};
    // The saved state shows whether a draw was made: a list of one needs none.
    const ::Random::State before = ::Random::Shared().GetState();
    Shuffle(one);
    EXPECT_EQ(::Random::Shared().GetState(), before);

    std::vector<int> list{1, 2, 3, 4, 5, 6};
    // A shuffle may return the same order by chance, so one changed order in five runs is enough.
    bool moved = false;
    for (int run = 0; run < 5; ++run) {
        Shuffle(list);
        moved |= list != std::vector<int>{1, 2, 3, 4, 5, 6};
        std::vector<int> sorted = list;
        std::ranges::sort(sorted);
        EXPECT_THAT(sorted, ElementsAre(1, 2, 3, 4, 5, 6));
    }
    EXPECT_TRUE(moved);
}
