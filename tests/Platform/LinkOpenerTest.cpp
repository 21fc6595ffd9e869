/*
 * Checks which links may be opened and how the browser program is started with them. A small shell
 * script takes the browser's place and writes down the arguments it got, so the tests can read
 * what was really passed. Opening doesn't wait for the program, so WaitAll comes before any look
 * at the script's output.
 */
#include "Platform/LinkOpener.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/System/TempFolder.h"
#include "Support/StrictLogTest.h"
#include "Support/TextLines.h"

using testing::ElementsAre;

namespace {

/// A stand-in browser that writes the number of its arguments and each argument on a line of `<itself>.args`.
std::filesystem::path WriteArgumentRecorder(const TempFolder& folder) {
    std::filesystem::path program = folder / "browser";
    // printf repeats its format for each argument, giving the count and then one argument per
    // line. $0 is the script's own path, which puts the output next to it.
    WriteText(program, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args\"\n");
    // The file must be executable to be started as a program.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

} // namespace

class LinkOpenerTest : public StrictLogTest {
protected:
    // Order matters: the script is written into folder, and opener takes the script's path.
    TempFolder folder;
    std::filesystem::path browser = WriteArgumentRecorder(folder);
    LinkOpener opener{browser.string()};
};

TEST_F(LinkOpenerTest, OnlyWebLinksWithAHostAreOpened) {
    struct Case {
        const char* url;
        bool isWebLink;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Help?q=1#top", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:help@example.com", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"example.com", false},
        {"-https://example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"", false},
    };
    for (const Case& row : cases)
        EXPECT_EQ(LinkOpener::IsWebLink(row.url), row.isWebLink) << row.url;
}

TEST_F(LinkOpenerTest, ALinkIsOneArgumentAndNeverReachesAShell) {
    std::filesystem::path marker = folder / "ran";
    // If a shell read this text, one of the touch commands would create the marker file. ${IFS}
    // stands in for the space, because a link with a real space is refused before anything starts.
    std::string link = "https://example.com/a;touch${IFS}" + marker.string() + ";'$(touch${IFS}" + marker.string() +
                       ")'&`touch${IFS}" + marker.string() + "`|x";

    ASSERT_TRUE(opener.Open(link));
    opener.WaitAll();

    EXPECT_THAT(FinishedLines(ReadText(browser.string() + ".args")), ElementsAre("1", link));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(LinkOpenerTest, ARefusedLinkStartsNothing) {
    log.Expect("refused to open \"file:///etc/passwd\"");

    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    // Gives a program started by mistake the time to write its file, so that the check below would
    // notice it.
    opener.WaitAll();

    EXPECT_FALSE(std::filesystem::exists(browser.string() + ".args"));
}

TEST_F(LinkOpenerTest, AMissingProgramIsAnErrorNotASuccess) {
    LinkOpener missing((folder / "no-such-browser").string());
    log.Expect("did not start");

    // The link itself is valid, so only the missing program can make this fail.
    EXPECT_FALSE(missing.Open("https://example.com"));
}
