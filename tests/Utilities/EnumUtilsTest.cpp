/*
 * Checks the enum helpers on a small registered enum: listing order, obsolete marks, and
 * conversion to and from integer text.
 */
#include "Utilities/EnumUtils.h"

#include "Engine/Math/FormatError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

enum class Fruit : int32_t { Unknown = 0, Apple = 3, Pear = 1, Quince = -1, OldPlum = 5 };
REGISTER_ENUM(Fruit, {"Unknown", 0}, {"Apple", 3}, {"Pear", 1}, {"Quince", -1}, {"OldPlum", 5});
REGISTER_OBSOLETE_ENUM_VALUES(Fruit, Fruit::OldPlum);

} // namespace

using namespace Quib::EnumUtils;

// As 32 unsigned bits, -1 is 0xFFFFFFFF, so Quince comes last, after 0, 1, 3 and 5.
TEST(EnumUtilsTest, ValuesComeInTheOrderOfTheirBitsReadUnsigned) {
    EXPECT_THAT(GetValues<Fruit>(),
                testing::ElementsAre(Fruit::Unknown, Fruit::Pear, Fruit::Apple, Fruit::OldPlum, Fruit::Quince));
}

TEST(EnumUtilsTest, ObsoleteValuesAreKnown) {
    EXPECT_TRUE(IsObsolete(Fruit::OldPlum));
    EXPECT_FALSE(IsObsolete(Fruit::Apple));
}

TEST(EnumUtilsTest, TextsRoundTripThroughTheUnderlyingInteger) {
    EXPECT_EQ(ToIntString(Fruit::Quince), "-1");
    EXPECT_EQ(ToIntEnum<Fruit>("3"), Fruit::Apple);
    EXPECT_EQ(int(ToIntEnum<Fruit>("7")), 7); // undefined numbers are taken as they are
    EXPECT_THROW(ToIntEnum<Fruit>("x"), FormatError);
}

TEST(EnumUtilsTest, TryParseAcceptsOnlyDefinedValues) {
    struct Case {
        const char* text;
        bool parsed;
        Fruit result;
    };
    // "7" is a number but no defined value, so it fails like "x" and the empty text, and the
    // result takes the fallback Apple.
    for (const Case& c : {Case{"1", true, Fruit::Pear}, Case{"7", false, Fruit::Apple}, Case{"x", false, Fruit::Apple},
                          Case{"", false, Fruit::Apple}, Case{"-1", true, Fruit::Quince}}) {
        Fruit result = Fruit::Unknown;
        EXPECT_EQ(TryParseToIntEnum(c.text, result, Fruit::Apple), c.parsed) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
    }
    // Without a fallback a failed parse still overwrites the result, here with the zero value.
    Fruit result = Fruit::Apple;
    EXPECT_FALSE(TryParseToIntEnum("9", result));
    EXPECT_EQ(result, Fruit::Unknown);
}
