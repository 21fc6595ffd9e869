/*
 * Checks that identifiers and their 36-character text form convert into each other without loss,
 * and that nothing but that form is accepted. Generated identifiers come from a seeded Random, so
 * the same seed must give the same sequence. Their order, equality and hash are checked against
 * the text form as well.
 */
#include <algorithm>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/FormatError.h"
#include "Engine/Math/Guid.h"
#include "Engine/Math/Random.h"

namespace {

TEST(Guid, ParseKeepsTheBytesInTextOrderAndToStringWritesLowerCase) {
    const Guid guid = Guid::Parse("00112233-4455-6677-8899-AaBbCcDdEeFf");
    const Guid::Bytes expected = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                  0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(guid.GetBytes(), expected);
    EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    EXPECT_FALSE(guid.IsEmpty());
}

TEST(Guid, EmptyIsAllZero) {
    EXPECT_TRUE(Guid::Empty.IsEmpty());
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_EQ(Guid::Parse("00000000-0000-0000-0000-000000000000"), Guid::Empty);
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
}

// TryParse and Parse must agree on what they refuse: the first returns no value, the second throws
// FormatError. The list covers wrong lengths, missing or moved dashes, braces, a non-hex digit,
// and spaces, signs or a 0x prefix that keep the length at 36 and that a lenient number reader
// might let through.
TEST(Guid, ParseRefusesAnyOtherFormWithAClearMessage) {
    const std::vector<std::string> texts = {
        "",
        "00112233-4455-6677-8899-aabbccddeef",
        "00112233-4455-6677-8899-aabbccddeeff0",
        "00112233445566778899aabbccddeeff",
        "{00112233-4455-6677-8899-aabbccddeeff}",
        "0011223-34455-6677-8899-aabbccddeeff",
        "00112233-4455-6677-8899_aabbccddeeff",
        "00112233-4455-6677-8899-aabbccddeefg",
        " 00112233-4455-6677-8899-aabbccddeef",
        "00112233-4455-6677-8899-aabbccddeef ",
        "0x112233-4455-6677-8899-aabbccddeeff",
        "+0112233-4455-6677-8899-aabbccddeeff",
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(Guid::TryParse(text).has_value()) << text;
        try {
            Guid::Parse(text);
            ADD_FAILURE() << "no error for \"" << text << "\"";
        } catch (const FormatError& error) {
            // The message has to quote the refused text, so that a bad identifier can be found in
            // its source.
            EXPECT_NE(std::string(error.what()).find("\"" + text + "\""), std::string::npos) << error.what();
        }
    }
}

TEST(Guid, NewMakesVersionFourIdentifiersThatASeedRepeats) {
    Random first(5);
    Random second(5);
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 1000; ++i) {
        const Guid guid = Guid::New(first);
        // Both generators advance by one identifier per pass, so they stay in step for the whole
        // loop.
        EXPECT_EQ(guid, Guid::New(second));
        const std::string text = guid.ToString();
        // Character 14 opens the third group and holds the version. Character 19 opens the fourth
        // group, whose top two bits are fixed at binary 10, leaving only 8, 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(Guid::Parse(text), guid);
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 1000u);
    Random other(6);
    EXPECT_NE(Guid::New(other), Guid::New(first));
}

TEST(Guid, OrderMatchesTheOrderOfTheirTexts) {
    Random random(9);
    std::vector<Guid> guids;
    for (int i = 0; i < 200; ++i)
        guids.push_back(Guid::New(random));
    guids.push_back(Guid::Empty);
    std::sort(guids.begin(), guids.end());
    // Comparing bytes and comparing texts agree because the dashes stand at the same places and
    // the lower-case hex digits rise in character order. The strict comparison also fails on a
    // duplicate.
    for (std::size_t i = 1; i < guids.size(); ++i)
        EXPECT_LT(guids[i - 1].ToString(), guids[i].ToString());
    EXPECT_EQ(guids.front(), Guid::Empty);
    EXPECT_EQ(std::hash<Guid>()(Guid::Parse(guids[5].ToString())), std::hash<Guid>()(guids[5]));
}

} // namespace
