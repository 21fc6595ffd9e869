/*
 * Tests how the data folder is chosen, created, locked against a second copy and opened when it
 * cannot be written. The cases work on real environment variables, temporary folders and forked
 * processes. A child reports only through its exit code, and the parent turns that code into test
 * expectations.
 */
#include "Engine/System/DataFolder.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/System/TempFolder.h"
#include "Support/StrictLogTest.h"

using testing::HasSubstr;

namespace {

// Sets or clears an environment variable for one scope and puts the old value back.
class ScopedVariable {
public:
    // The old value is copied into a string before Apply runs, because setenv may invalidate the
    // pointer from getenv. A variable that was unset leaves _old empty, and the destructor then
    // unsets it again.
    ScopedVariable(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name))
            _old = old;
        Apply(value);
    }
    ~ScopedVariable() { Apply(_old); }

private:
    void Apply(const std::optional<std::string>& value) {
        // An empty string still sets the variable, to an empty value; only nullopt removes it. The
        // table below tests both.
        if (value)
            ::setenv(_name, value->c_str(), 1);
        else
            ::unsetenv(_name);
    }

    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

// Gives the error message, or an empty string when the folder opened. The opened folder dies at
// the end of the try block, so a successful probe does not keep the lock.
std::string OpenFailure(const std::filesystem::path& path) {
    try {
        DataFolder folder = DataFolder::Open(path);
    } catch (const DataFolderError& error) {
        return error.what();
    }
    return {};
}

/// The unprivileged user that stands in for a player who may not write the folder.
constexpr uid_t NobodyId = 65534;

/// Runs `check` in a child process that cannot write where this test cannot: as root, which writes through any
/// permission, the child becomes the unprivileged user. Gives the child's exit code.
int InChildThatObeysPermissions(const std::function<int()>& check) {
    pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first, since the process has no right to do so once it has given
        // up root. Exit code 100 lies outside the Outcome values, so a failed switch cannot pass
        // for a result. _exit leaves without running the exit handlers inherited from the test
        // process.
        if (::geteuid() == 0 && (::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0))
            ::_exit(100);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was killed by a signal gives -1, which no exit code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so two listings can be compared only once sorted.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class DataFolderTest : public StrictLogTest {};

TEST_F(DataFolderTest, ResolvesTheFolderFromTheOptionOrTheEnvironment) {
    // An empty expected path marks a row where Resolve has to throw.
    struct Case {
        std::optional<std::string> dataDir, dataHome, home;
        std::string expected;
    };
    std::string here = std::filesystem::current_path().string();
    // The rows go down by precedence: the option wins, then an absolute XDG_DATA_HOME, then HOME.
    // An empty or relative XDG_DATA_HOME is passed over. A relative option is taken from the
    // current directory and normalised, so "saves/../two" ends in "/two".
    const Case cases[] = {
        {"/saves/one", "/xdg", "/home/ann", "/saves/one"},
        {"saves/../two", "/xdg", "/home/ann", here + "/two"},
        {std::nullopt, "/xdg", "/home/ann", "/xdg/quillory"},
        {std::nullopt, "", "/home/ann", "/home/ann/.local/share/quillory"},
        {std::nullopt, "relative/xdg", "/home/ann", "/home/ann/.local/share/quillory"},
        {std::nullopt, std::nullopt, "/home/ann/", "/home/ann/.local/share/quillory"},
        {std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.expected);
        ScopedVariable dataHome("XDG_DATA_HOME", row.dataHome);
        ScopedVariable home("HOME", row.home);
        std::optional<std::filesystem::path> dataDir;
        if (row.dataDir)
            dataDir = *row.dataDir;
        if (row.expected.empty()) {
            EXPECT_THROW(DataFolder::Resolve(dataDir), DataFolderError);
        } else {
            EXPECT_EQ(DataFolder::Resolve(dataDir), std::filesystem::path(row.expected));
        }
    }
}

TEST_F(DataFolderTest, CreatesAMissingFolder) {
    TempFolder temp;
    DataFolder folder = DataFolder::Open(temp / "deep" / "er");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "deep" / "er"));
    EXPECT_EQ(folder.File("quillory.log"), temp / "deep" / "er" / "quillory.log");
    // A default-made directory_iterator is the end, so the distance is the number of entries in
    // the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "only the lock file";
}

TEST_F(DataFolderTest, UnusableFolderIsAnErrorNamingIt) {
    TempFolder temp;
    WriteText(temp / "a-file", "x");
    // The second path has a plain file where a parent folder is needed, so it cannot be created
    // either.
    const std::filesystem::path cases[] = {
        temp / "a-file",
        temp / "a-file" / "below",
    };
    for (const auto& path : cases) {
        SCOPED_TRACE(path.string());
        EXPECT_THAT(OpenFailure(path), HasSubstr(path.string()));
    }
}

TEST_F(DataFolderTest, SecondCopyOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    TempFolder temp;
    // Exit code 0 means that the child opened the folder, 3 that it was refused.
    auto openInChild = [&] {
        pid_t child = ::fork();
        if (child == 0)
            ::_exit(OpenFailure(temp.Path()).empty() ? 0 : 3);
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    {
        // This block holds the lock; the two checks after it rely on the folder objects being
        // destroyed at its end.
        DataFolder first = DataFolder::Open(temp.Path());
        std::string refusal = OpenFailure(temp.Path());
        EXPECT_THAT(refusal, HasSubstr("another copy"));
        EXPECT_THAT(refusal, HasSubstr(temp.Path().string()));
        // The message names the process holding the lock, which here is the test itself.
        EXPECT_THAT(refusal, HasSubstr(fmt::format("process {}", ::getpid())));
        EXPECT_EQ(openInChild(), 3) << "another process is refused too";

        DataFolder moved = std::move(first);
        EXPECT_THAT(OpenFailure(temp.Path()), HasSubstr("another copy")) << "a move keeps the lock";
    }
    EXPECT_EQ(OpenFailure(temp.Path()), "");
    EXPECT_EQ(openInChild(), 0);
}

TEST_F(DataFolderTest, AFolderThatCannotBeWrittenStillOpensSaysWhyAndTouchesNothing) {
    // These values travel as exit codes, so they have to stay within 0 to 255 and apart from 100
    // and -1.
    enum Outcome { Opened, Refused, NoReasonGiven, FilesChanged, SecondCopyAllowed };
    for (bool earlierLock : {false, true}) {
        SCOPED_TRACE(earlierLock ? "with the lock file of an earlier run" : "without a lock file");
        TempFolder temp;
        std::filesystem::path player = temp / "player";
        std::filesystem::create_directory(player);
        WriteText(player / "stored-settings.json", R"({"GameSaveData":"{}"})");
        if (earlierLock)
            WriteText(player / DataFolder::LockFileName, "12\n");
        std::vector<std::string> before = Names(player);
        // The outer folder must be open to other users, or the unprivileged child could not even
        // reach the inner one. The inner folder can then be read and entered but not written.
        std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
        std::filesystem::permissions(player, std::filesystem::perms(0555));

        int outcome = InChildThatObeysPermissions([&] {
            // The folder lives outside the try block so that it stays open, with any lock it took,
            // during the checks that follow.
            std::optional<DataFolder> folder;
            try {
                folder.emplace(DataFolder::Open(player));
            } catch (const DataFolderError&) {
                return int(Refused);
            }
            if (!folder->WriteFailure() || folder->WriteFailure()->find(player.string()) == std::string::npos)
                return int(NoReasonGiven);
            // The list was taken before opening, so a new lock file or a leftover temporary file
            // would show up here.
            if (Names(player) != before)
                return int(FilesChanged);
            // A refusal is demanded only where a lock file already existed, since without one the
            // folder must stay unchanged and there is no file to lock.
            if (earlierLock && OpenFailure(player).find("another copy") == std::string::npos)
                return int(SecondCopyAllowed);
            return int(Opened);
        });
        // Write permission comes back before the temporary folder goes, as an ordinary user could
        // not delete the files inside without it.
        std::filesystem::permissions(player, std::filesystem::perms(0755));
        EXPECT_EQ(outcome, Opened);
        EXPECT_EQ(ReadText(player / "stored-settings.json"), R"({"GameSaveData":"{}"})");
    }
    DataFolder system = DataFolder::Open("/proc");
    ASSERT_TRUE(system.WriteFailure()) << "not even root writes there";
    EXPECT_THAT(*system.WriteFailure(), HasSubstr("/proc"));
}
