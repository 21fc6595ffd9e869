#include "Engine/System/DataFolder.h"

#include <cstdlib>
#include <optional>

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
    ScopedVariable(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name))
            _old = old;
        Apply(value);
    }
    ~ScopedVariable() { Apply(_old); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            ::setenv(_name, value->c_str(), 1);
        else
            ::unsetenv(_name);
    }

    const char* _name;
    std::optional<std::string> _old;
};

std::string OpenFailure(const std::filesystem::path& path) {
    try {
        DataFolder folder = DataFolder::Open(path);
    } catch (const DataFolderError& error) {
        return error.what();
    }
    return {};
}

} // namespace

class DataFolderTest : public StrictLogTest {};

TEST_F(DataFolderTest, ResolvesTheFolderFromTheOptionOrTheEnvironment) {
    struct Case {
        std::optional<std::string> dataDir, dataHome, home;
        std::string expected;
    };
    std::string here = std::filesystem::current_path().string();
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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "only the lock file";
}

TEST_F(DataFolderTest, UnusableFolderIsAnErrorNamingIt) {
    TempFolder temp;
    WriteText(temp / "a-file", "x");
    const std::filesystem::path cases[] = {
        temp / "a-file",
        temp / "a-file" / "below",
        "/proc",
    };
    for (const auto& path : cases) {
        SCOPED_TRACE(path.string());
        EXPECT_THAT(OpenFailure(path), HasSubstr(path.string()));
    }
}

TEST_F(DataFolderTest, SecondCopyOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    TempFolder temp;
    auto openInChild = [&] {
        pid_t child = ::fork();
        if (child == 0)
            ::_exit(OpenFailure(temp.Path()).empty() ? 0 : 3);
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    {
        DataFolder first = DataFolder::Open(temp.Path());
        std::string refusal = OpenFailure(temp.Path());
        EXPECT_THAT(refusal, HasSubstr("another copy"));
        EXPECT_THAT(refusal, HasSubstr(temp.Path().string()));
        EXPECT_THAT(refusal, HasSubstr(fmt::format("process {}", ::getpid())));
        EXPECT_EQ(openInChild(), 3) << "another process is refused too";

        DataFolder moved = std::move(first);
        EXPECT_THAT(OpenFailure(temp.Path()), HasSubstr("another copy")) << "a move keeps the lock";
    }
    EXPECT_EQ(OpenFailure(temp.Path()), "");
    EXPECT_EQ(openInChild(), 0);
}
