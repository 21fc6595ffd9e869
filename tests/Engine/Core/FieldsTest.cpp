/*
 * Checks that described records survive a trip through JSON text and that bad input ends in an
 * error message instead of a crash. A type lists its members in a static Describe, pairing a text
 * name with a member pointer, and ToJson and FromJson work from that list. FromJson returns an
 * empty string on success and otherwise an error, and what it read before the failure stays in the
 * record. The tests therefore compare both the message and the record's contents afterwards.
 */
#include "Engine/Core/Fields.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Fruit { Apple = 0, Pear = 3 };
REGISTER_ENUM(Fruit, {"Apple", 0}, {"Pear", 3});

struct Basket {
    static void Describe(Fields<Basket>& fields) {
        fields.Add("weight", &Basket::weight);
        fields.Add("count", &Basket::count);
    }
    // The defaults here and in Record serve as markers: a count of 2 or a name of "none" after
    // reading means that the member was not written.
    float weight = 1.5f;
    int count = 2;
};

struct Record {
    static void Describe(Fields<Record>& fields) {
        fields.Add("_big", &Record::big);
        fields.Add("_name", &Record::name);
        fields.Add("_fruit", &Record::fruit);
        fields.Add("_basket", &Record::basket);
        fields.Add("_list", &Record::list);
        fields.Add("_byFruit", &Record::byFruit);
        fields.Add("_maybe", &Record::maybe);
        fields.Add("_flag", &Record::flag);
        fields.Add("_position", &Record::position);
    }
    int64_t big = 0;
    std::string name = "none";
    Fruit fruit = Fruit::Apple;
    Basket basket;
    std::vector<int> list{1, 2};
    std::map<Fruit, int> byFruit;
    std::optional<int> maybe;
    bool flag = false;
    glm::vec3 position{0};
};

TEST(FieldsTest, RecordRoundTripsExactlyWithEnumerationsAsNumbersAndAsNamesInMapKeys) {
    Record record;
    // This is 2^53 + 1, which a double cannot represent; a reader going through a double would
    // return 9007199254740992 and fail the comparison below.
    record.big = 9007199254740993LL;
    record.name = "Zoë";
    record.fruit = Fruit::Pear;
    record.basket.count = 7;
    record.list = {4, 5, 6};
    record.byFruit = {{Fruit::Pear, 2}};
    record.maybe = 3;
    record.flag = true;
    record.position = {1, 2, 3};

    std::string text = ToJson(record);
    EXPECT_NE(text.find("\"_fruit\":3"), std::string::npos) << text;
    // JSON object keys have to be strings, so the key is written as the registered name "Pear",
    // while the same enumerator as a value is the number 3.
    EXPECT_NE(text.find("\"_byFruit\":{\"Pear\":2}"), std::string::npos) << text;

    Record back;
    EXPECT_EQ(FromJson(back, text), "");
    EXPECT_EQ(back.big, record.big);
    EXPECT_EQ(back.name, record.name);
    EXPECT_EQ(back.fruit, Fruit::Pear);
    EXPECT_EQ(back.basket.count, 7);
    EXPECT_EQ(back.list, record.list);
    EXPECT_EQ(back.byFruit, record.byFruit);
    EXPECT_EQ(back.maybe, 3);
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.position, record.position);
}

TEST(FieldsTest, ReadingFillsInPlaceInTextOrderAndStopsAtTheFirstFailure) {
    struct Case {
        const char* text;
        const char* error; ///< part of the error, or empty for success
        int count; ///< basket count afterwards
        const char* name; ///< name afterwards
    };
    // In the third case _name precedes the bad count, so it keeps "a", while count stays at its
    // default of 2. The error gives the path from the outer member inwards, "_basket.count".
    const Case cases[] = {
        {R"({"_basket": {"count": 9}})", "", 9, "none"}, // nested record filled in place
        {R"({"_basket": {"count": "12"}})", "", 12, "none"}, // a number written as text
        {R"({"_name": "a", "_basket": {"count": true}, "_flag": 1})", "_basket.count", 2, "a"},
        {R"({"_name": null, "_unknown": 5})", "", 2, "none"}, // null leaves a plain member alone
        {R"({"_basket": {"count": 1e40}})", "_basket.count", 2, "none"}, // huge numbers are refused, not wrapped
        {R"([1, 2])", "an object", 2, "none"},
    };
    for (const Case& c : cases) {
        Record record;
        std::string error = FromJson(record, c.text);
        // The first character decides which check applies, because searching for an empty string
        // succeeds in any text and would let an unexpected error pass.
        if (*c.error)
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
        else
            EXPECT_EQ(error, "") << c.text;
        EXPECT_EQ(record.basket.count, c.count) << c.text;
        EXPECT_EQ(record.name, c.name) << c.text;
    }
}

TEST(FieldsTest, NullClearsAMemberThatMayBeAbsentAndListsAreReplaced) {
    Record record;
    record.maybe = 4;
    EXPECT_EQ(FromJson(record, R"({"_maybe": null, "_list": [9]})"), "");
    EXPECT_FALSE(record.maybe);
    EXPECT_EQ(record.list, std::vector<int>{9});
}

struct Lens {
    static void Describe(Fields<Lens>& fields) { fields.Add("_matrix", &Lens::matrix); }
    Matrix4 matrix{1.0f};
};

TEST(FieldsTest, MatricesAreSixteenNumbersRowByRow) {
    Lens lens;
    EXPECT_EQ(FromJson(lens, R"({"_matrix": [1, 0, 0, 5,  0, 2, 0, 6,  0, 0, 3, 7,  0, 0, 0, 1]})"), "");
    // glm indexes by column first, so the fourth number of each of the first three text rows (5,
    // 6, 7) ends up together in matrix[3].
    EXPECT_EQ(lens.matrix[3], Vector4(5, 6, 7, 1)) << "the translation is the last column";
    EXPECT_EQ(lens.matrix[1], Vector4(0, 2, 0, 0));

    // Column 2, row 0 is off the diagonal, so swapping rows and columns in only one direction
    // would bring the value back at [0][2] and fail the comparison.
    lens.matrix[2][0] = 0.5f;
    Lens back;
    EXPECT_EQ(FromJson(back, ToJson(lens)), "");
    EXPECT_EQ(back.matrix, lens.matrix);

    EXPECT_NE(FromJson(back, R"({"_matrix": [1, 0, 0, 1]})").find("16 numbers"), std::string::npos);
    EXPECT_EQ(back.matrix, lens.matrix) << "a failed read leaves the matrix alone";
}

TEST(FieldsTest, DeepNestingIsRefusedWithoutCrashing) {
    std::string deep(100000, '[');
    Record record;
    std::string error = FromJson(record, deep);
    EXPECT_FALSE(error.empty());
    // The brackets are balanced here, so the text is well formed and the refusal has to come from
    // the depth limit, unlike the unclosed run above.
    std::string nested = "{\"_list\":" + std::string(200, '[') + std::string(200, ']') + "}";
    EXPECT_NE(FromJson(record, nested).find("deeper"), std::string::npos);
}

} // namespace

namespace {

TEST(JsonTest, NumbersBeyondADoubleAreAFailureNotACrash) {
    std::string error;
    // The largest finite double is about 1.8e308, so 1e999 has no finite value and parsing must
    // report it through the error string.
    EXPECT_FALSE(JsonDocument::Parse(R"({"a": 1e999})", &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
