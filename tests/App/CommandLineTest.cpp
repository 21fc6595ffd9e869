/*
 * Checks command line parsing with two tables, one of accepted and one of refused argument lists,
 * and tests the usage and version texts separately. Each table row becomes its own test through a
 * fixture that carries the row type. Accepted rows compare the action and the options; refused
 * rows look for a fragment of the error message.
 */
#include "App/CommandLine.h"

#include <ostream>
#include <regex>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Accepted {
    std::vector<std::string_view> args;
    CommandLineAction action;
    CommandLine options;
};

// reasonMentions is a part of the expected message, mostly the offending argument in its quotes,
// so the rest of the wording may change freely.
struct Refused {
    std::vector<std::string_view> args;
    std::string_view reasonMentions;
};

// The brackets make argument borders visible, so an empty argument or one with a blank can be
// recognised in a failure.
void PrintArgs(const std::vector<std::string_view>& args, std::ostream* out) {
    *out << "quillory";
    for (std::string_view arg : args)
        *out << " [" << arg << "]";
}
// GoogleTest finds PrintTo through the namespace of its argument, so the overloads must stay in
// the same namespace as the row types.
void PrintTo(const Accepted& row, std::ostream* out) {
    PrintArgs(row.args, out);
}
void PrintTo(const Refused& row, std::ostream* out) {
    PrintArgs(row.args, out);
}

class CommandLineAccepts : public testing::TestWithParam<Accepted> {};
class CommandLineRefuses : public testing::TestWithParam<Refused> {};

TEST_P(CommandLineAccepts, ReadsEveryOption) {
    const Accepted& row = GetParam();
    ParsedCommandLine parsed = ParseCommandLine(row.args);
    EXPECT_EQ(parsed.action, row.action) << parsed.error;
    // Compares the whole options struct, so a row also fails when parsing changes an option that
    // the row does not name.
    EXPECT_EQ(parsed.options, row.options);
    EXPECT_EQ(parsed.error, "");
}

// The rows cover values given separately or after '=', and a value that itself looks like an
// option. They pin the limits 1 and 16384 for window sides and the largest unsigned 64-bit seed. A
// repeated seed takes the last value, and help wins over version in either order.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineAccepts,
    testing::Values(Accepted{{}, CommandLineAction::Run, {}},
                    Accepted{{"--data-dir", "/tmp/a b"}, CommandLineAction::Run, {.dataDir = "/tmp/a b"}},
                    Accepted{{"--data-dir=rel/dir"}, CommandLineAction::Run, {.dataDir = "rel/dir"}},
                    Accepted{{"--data-dir", "--fullscreen"}, CommandLineAction::Run, {.dataDir = "--fullscreen"}},
                    Accepted{{"--window", "540x960"}, CommandLineAction::Run, {.windowSize = glm::ivec2(540, 960)}},
                    Accepted{{"--window=1x16384"}, CommandLineAction::Run, {.windowSize = glm::ivec2(1, 16384)}},
                    Accepted{{"--fullscreen"}, CommandLineAction::Run, {.fullscreen = true}},
                    Accepted{{"--seed", "0"}, CommandLineAction::Run, {.seed = 0}},
                    Accepted{
                        {"--seed", "18446744073709551615"}, CommandLineAction::Run, {.seed = 18446744073709551615u}},
                    Accepted{{"--seed", "42", "--seed=7"}, CommandLineAction::Run, {.seed = 7}},
                    Accepted{{"--seed", "3", "--window", "90x160", "--data-dir", "d"},
                             CommandLineAction::Run,
                             {.dataDir = "d", .windowSize = glm::ivec2(90, 160), .seed = 3}},
                    Accepted{{"--help"}, CommandLineAction::Help, {}},
                    Accepted{{"--version"}, CommandLineAction::Version, {}},
                    Accepted{{"--version", "--help"}, CommandLineAction::Help, {}},
                    Accepted{{"--help", "--version"}, CommandLineAction::Help, {}}));

TEST_P(CommandLineRefuses, NamesWhatIsWrong) {
    const Refused& row = GetParam();
    ParsedCommandLine parsed = ParseCommandLine(row.args);
    EXPECT_EQ(parsed.action, CommandLineAction::Fail);
    EXPECT_NE(parsed.error.find(row.reasonMentions), std::string::npos) << parsed.error;
    // The message must stay on one line, whatever argument it quotes.
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
}

// Several rows sit just outside an accepted limit: 0 and 16385 for a window side, and a seed one
// above the 64-bit maximum. Asking for help does not hide an unknown option, and a window size
// together with fullscreen is refused although each is accepted alone.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRefuses,
    testing::Values(Refused{{"--bogus"}, "'--bogus'"}, Refused{{"level3"}, "'level3'"}, Refused{{"-h"}, "'-h'"},
                    Refused{{"--help", "--nope"}, "'--nope'"}, Refused{{"--window", "540"}, "'540'"},
                    Refused{{"--window", "540x"}, "'540x'"}, Refused{{"--window", "x960"}, "'x960'"},
                    Refused{{"--window", "0x960"}, "'0x960'"}, Refused{{"--window", "-540x960"}, "'-540x960'"},
                    Refused{{"--window", "540x960x2"}, "'540x960x2'"}, Refused{{"--window", "16385x10"}, "'16385x10'"},
                    Refused{{"--window", "99999999999x10"}, "'99999999999x10'"},
                    Refused{{"--window", " 540x960"}, "' 540x960'"}, Refused{{"--window"}, "--window"},
                    Refused{{"--seed", "-1"}, "'-1'"}, Refused{{"--seed", "1.5"}, "'1.5'"},
                    Refused{{"--seed", "+4"}, "'+4'"},
                    Refused{{"--seed", "18446744073709551616"}, "'18446744073709551616'"}, Refused{{"--seed="}, "''"},
                    Refused{{"--seed"}, "--seed"}, Refused{{"--data-dir", ""}, "--data-dir"},
                    Refused{{"--fullscreen=yes"}, "--fullscreen"},
                    Refused{{"--window", "540x960", "--fullscreen"}, "--fullscreen"}));

TEST(CommandLine, UsageListsEveryOptionAndVersionCarriesTheProjectVersion) {
    std::string usage = CommandLineUsage();
    for (std::string_view option : {"--data-dir", "--window", "--fullscreen", "--seed", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // regex_match needs the whole line to fit, so a missing third number or any text after it
    // fails the test.
    EXPECT_TRUE(std::regex_match(VersionLine(), std::regex(R"(quillory \d+\.\d+\.\d+)"))) << VersionLine();
}

} // namespace
