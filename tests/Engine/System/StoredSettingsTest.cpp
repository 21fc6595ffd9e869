/*
 * Tests the settings store: exact round trips, change tracking, recovery from damaged files,
 * failed writes and a process killed while writing. A Flush puts the new state in the main file
 * and leaves the former one as the backup. Loading falls back to that backup when the main file is
 * missing or unreadable, and moves unreadable files aside under a new name. Most tests check the
 * result with a second StoredSettings on the same folder, since a new instance has to read from
 * disk.
 */
#include "Engine/System/StoredSettings.h"

#include <bit>
#include <csignal>
#include <limits>
#include <random>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/System/TempFolder.h"
#include "Support/StrictLogTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Finds the files that loading moved aside, recognised by their name prefix, and sorts them
// because directory order is not fixed.
std::vector<std::filesystem::path> BrokenFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("stored-settings.broken-"))
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// A depth of 2 gives "[[]]"; large depths test that the reader does not run out of stack.
std::string NestedLists(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

} // namespace

class StoredSettingsTest : public StrictLogTest {
protected:
    std::filesystem::path MainFile() const { return folder / StoredSettings::FileName; }
    std::filesystem::path BackupFile() const { return folder / StoredSettings::BackupName; }

    // Leaves coins = 5 in the backup and coins = 6 in the main file, both written the ordinary way.
    void WriteTwoGenerations() {
        StoredSettings settings(folder.Path());
        settings.SetString("name", "Ann");
        settings.SetInt("coins", 5);
        // This first flush writes 5 to the main file; the second one turns that state into the
        // backup and writes 6.
        ASSERT_TRUE(settings.Flush());
        settings.SetInt("coins", 6);
        ASSERT_TRUE(settings.Flush());
    }

    TempFolder folder;
};

TEST_F(StoredSettingsTest, EveryKindSurvivesTheFileExactlyAndStaysItsKind) {
    // The values sit at the edges of a float: one that is not exact in binary, a whole number,
    // negative zero, the smallest subnormal and both ends of the range.
    const float floats[] = {0.1f,
                            3.0f,
                            -0.0f,
                            1e-30f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest()};
    // The last value is 2^53 + 1, which a double cannot hold, so it would change if integers
    // passed through one.
    const std::int64_t ints[] = {0, -1, std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::int64_t>::min(), 9007199254740993};
    // The length 10 is given because a string made from the bare literal would end at the zero
    // byte, after "nul".
    const std::string texts[] = {"", "Café ☕ \"quoted\" \\ \n\t", std::string("nul\0inside", 10)};
    {
        StoredSettings settings(folder.Path());
        for (size_t i = 0; i < std::size(floats); ++i)
            settings.SetFloat(fmt::format("float{}", i), floats[i]);
        for (size_t i = 0; i < std::size(ints); ++i)
            settings.SetInt(fmt::format("int{}", i), ints[i]);
        for (size_t i = 0; i < std::size(texts); ++i)
            settings.SetString(fmt::format("text{}", i), texts[i]);
        settings.SetString("", "empty key");
        ASSERT_TRUE(settings.Flush());
    }
    StoredSettings settings(folder.Path());
    for (size_t i = 0; i < std::size(floats); ++i) {
        std::string key = fmt::format("float{}", i);
        // The bits are compared because -0.0f == 0.0f is true, so a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(settings.GetFloat(key, 7.0f)), std::bit_cast<std::uint32_t>(floats[i]))
            << key;
        // Kinds do not convert: even 3.0 read as an integer gives the fallback.
        EXPECT_EQ(settings.GetInt(key, 42), 42) << key;
    }
    for (size_t i = 0; i < std::size(ints); ++i) {
        std::string key = fmt::format("int{}", i);
        EXPECT_EQ(settings.GetInt(key, 42), ints[i]) << key;
        EXPECT_EQ(settings.GetFloat(key, 7.0f), 7.0f) << key;
        EXPECT_EQ(settings.GetString(key, "none"), "none") << key;
    }
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(settings.GetString(fmt::format("text{}", i), "none"), texts[i]);
    EXPECT_EQ(settings.GetString(""), "empty key");
    EXPECT_FALSE(settings.HasKey("absent"));
    EXPECT_EQ(settings.GetInt("absent", -3), -3);

    std::string text = ReadText(MainFile());
    EXPECT_THAT(text, HasSubstr("\"float0\":0.1,"));
    // The ".0" is what lets a whole float come back as a float and not as an integer.
    EXPECT_THAT(text, HasSubstr("\"float1\":3.0,"));
    EXPECT_LT(text.find("\"float6\""), text.find("\"int0\"")) << "keys keep the order they were first set in";
}

TEST_F(StoredSettingsTest, OnlyRealChangesAskForAWrite) {
    StoredSettings settings(folder.Path());
    EXPECT_FALSE(settings.IsDirty());
    settings.SetInt("coins", 5);
    EXPECT_TRUE(settings.IsDirty());
    ASSERT_TRUE(settings.Flush());
    EXPECT_FALSE(settings.IsDirty());

    settings.SetInt("coins", 5);
    settings.DeleteKey("absent");
    EXPECT_FALSE(settings.IsDirty()) << "setting the same value or deleting nothing changes nothing";

    // The float replaces the integer under the same key, so reading it as an integer gives the
    // fallback.
    settings.SetFloat("coins", 5.0f);
    EXPECT_TRUE(settings.IsDirty()) << "the same number as another kind is a change";
    EXPECT_EQ(settings.GetInt("coins", -1), -1);

    settings.DeleteAll();
    ASSERT_TRUE(settings.Flush());
    EXPECT_EQ(ReadText(MainFile()), "{}\n");
    // Clearing an empty store changes nothing, so it asks for no write.
    settings.DeleteAll();
    EXPECT_FALSE(settings.IsDirty());
}

TEST_F(StoredSettingsTest, ValuesTheFileCannotHoldAreRefused) {
    log.Expect("not a finite number");
    log.Expect("not valid UTF-8");
    StoredSettings settings(folder.Path());
    settings.SetFloat("volume", 0.5f);
    ASSERT_TRUE(settings.Flush());
    // NaN and infinity share the first expected message, which is why two expectations cover three
    // errors.
    settings.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    settings.SetFloat("volume", std::numeric_limits<float>::infinity());
    // The bytes 0xff and 0xfe never occur in UTF-8.
    settings.SetString("volume", "\xff\xfe");
    // A refused value leaves the old one in place, even when it is of another kind, and does not
    // mark the store as changed.
    EXPECT_FALSE(settings.IsDirty());
    EXPECT_EQ(settings.GetFloat("volume"), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(StoredSettingsTest, BrokenFileIsMovedAsideAndTheBackupUsed) {
    struct Case {
        const char* name;
        std::string content;
    };
    // Some rows are valid JSON and still unusable, because the top level has to be an object. The
    // row with text after the object would give 9 coins if reading stopped at the first closing
    // brace.
    const Case cases[] = {
        {"empty", ""},
        {"cut short", "{\"name\":\"Ann\",\"coi"},
        {"a list", "[1,2]"},
        {"a number", "42"},
        {"null", "null"},
        {"text after the object", "{\"coins\":9} {}"},
        {"not UTF-8", "{\"name\":\"\xff\"}"},
        {"a number beyond any double", "{\"coins\":1e400}"},
        {"deep nesting", NestedLists(200000)},
        {"binary noise", std::string("\x00\x01\x02\xfe", 4)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TempFolder rowFolder;
        std::filesystem::path main = rowFolder / StoredSettings::FileName;
        {
            StoredSettings settings(rowFolder.Path());
            // Two flushes leave 5 in the backup and 6 in the main file, so the value read later
            // tells which file was used.
            settings.SetInt("coins", 5);
            ASSERT_TRUE(settings.Flush());
            settings.SetInt("coins", 6);
            ASSERT_TRUE(settings.Flush());
        }
        WriteText(main, row.content);

        // A capture for each row keeps the counts from adding up over the table.
        LogCapture capture;
        StoredSettings settings(rowFolder.Path());
        EXPECT_EQ(settings.GetInt("coins"), 5);
        EXPECT_EQ(capture.Count(LogLevel::Error, "unreadable"), 1);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        auto broken = BrokenFiles(rowFolder.Path());
        ASSERT_EQ(broken.size(), 1u);
        EXPECT_EQ(ReadText(broken[0]), row.content) << "the broken file is kept as it was";
        // The broken file is moved, not copied, so there is no main file until the next flush.
        EXPECT_FALSE(std::filesystem::exists(main));

        EXPECT_TRUE(settings.IsDirty()) << "the main file is rewritten from the backup";
        ASSERT_TRUE(settings.Flush());
        // Reading again from disk shows that the restored state really reached the main file.
        EXPECT_EQ(StoredSettings(rowFolder.Path()).GetInt("coins"), 5);
    }
    // The fixture's capture saw the errors of all rows too, and one expectation covers them.
    log.Expect("unreadable");
}

TEST_F(StoredSettingsTest, EveryTruncationOfTheFileFallsBackToTheBackup) {
    WriteTwoGenerations();
    std::string whole = ReadText(MainFile());
    std::string backup = ReadText(BackupFile());
    log.Expect("unreadable");
    // Stops before the prefix that lacks only the final line end, as that one is still a whole
    // JSON object. The lengths run from 0 to size - 2, which makes size - 1 broken files.
    for (size_t length = 0; length + 1 < whole.size(); ++length) {
        SCOPED_TRACE(length);
        WriteText(MainFile(), whole.substr(0, length));
        // Each round starts from the same backup, whatever the round before did to it.
        WriteText(BackupFile(), backup);
        StoredSettings settings(folder.Path());
        EXPECT_EQ(settings.GetInt("coins"), 5);
        EXPECT_EQ(settings.GetString("name"), "Ann");
    }
    EXPECT_EQ(BrokenFiles(folder.Path()).size(), whole.size() - 1) << "no broken file overwrites another";
}

TEST_F(StoredSettingsTest, MissingMainFileUsesTheBackup) {
    WriteTwoGenerations();
    std::filesystem::remove(MainFile());
    StoredSettings settings(folder.Path());
    EXPECT_EQ(settings.GetInt("coins"), 5);
    // A missing file leaves nothing to move aside, and is reported as a warning rather than an
    // error.
    EXPECT_THAT(BrokenFiles(folder.Path()), IsEmpty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "restored from the backup"), 1);
}

TEST_F(StoredSettingsTest, BrokenBackupToo) {
    log.Expect("unreadable");
    WriteText(MainFile(), "{");
    WriteText(BackupFile(), "[");
    StoredSettings settings(folder.Path());
    // With both files unreadable the store starts empty instead of failing.
    EXPECT_FALSE(settings.HasKey("coins"));
    EXPECT_EQ(BrokenFiles(folder.Path()).size(), 2u) << "both are kept";
    EXPECT_EQ(log.Count(LogLevel::Error, "unreadable"), 2);

    // An empty start must not block saving: the next flush makes a readable main file again.
    settings.SetInt("coins", 1);
    ASSERT_TRUE(settings.Flush());
    EXPECT_EQ(StoredSettings(folder.Path()).GetInt("coins"), 1);
}

TEST_F(StoredSettingsTest, WrongKindsDropOnlyTheirOwnKeys) {
    // One sound object mixes good and unusable values. "huge" is 2^64 - 1, beyond a signed 64-bit
    // integer, and "wide" is beyond the largest float, about 3.4e38. "most" and "least" are the
    // exact integer limits and have to survive.
    std::string file = R"({"name":"Ann","flag":true,"nothing":null,"list":[1,{"a":2}],"record":{"x":[1]},)"
                       R"("deep":)" +
                       NestedLists(200000) +
                       R"(,"huge":18446744073709551615,"wide":1e39,)"
                       R"("most":9223372036854775807,"least":-9223372036854775808,)"
                       R"("long":123456789012345678901234567890,"volume":0.25})";
    WriteText(MainFile(), file);
    const char* dropped[] = {"flag", "nothing", "list", "record", "deep", "huge", "wide"};
    // Each message has to name its key in quotes, so that the user can tell which value was
    // dropped.
    for (const char* key : dropped)
        log.Expect(fmt::format("\"{}\"", key));

    StoredSettings settings(folder.Path());
    EXPECT_EQ(settings.GetString("name"), "Ann");
    EXPECT_EQ(settings.GetInt("most"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(settings.GetInt("least"), std::numeric_limits<std::int64_t>::min());
    EXPECT_FLOAT_EQ(settings.GetFloat("long"), 1.2345679e29f) << "an integer past 64 bits reads as a float";
    EXPECT_EQ(settings.GetFloat("volume"), 0.25f);
    for (const char* key : dropped)
        EXPECT_FALSE(settings.HasKey(key)) << key;
    // There is one error for each dropped key and none for the rest.
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(std::size(dropped)));
    EXPECT_THAT(BrokenFiles(folder.Path()), IsEmpty()) << "the file itself is good";
    // Loading alone does not rewrite the file, so the dropped values stay in it until something
    // else is saved.
    EXPECT_EQ(ReadText(MainFile()), file);
    EXPECT_FALSE(settings.IsDirty());
}

TEST_F(StoredSettingsTest, FailedWriteKeepsTheOldFilesAndIsRetried) {
    struct Case {
        const char* name;
        std::function<void(const TempFolder&)> breakIt;
        std::function<void(const TempFolder&)> mendIt;
    };
    // A folder that occupies the temporary file's name keeps that file from being opened for
    // writing. The returned function keeps only the name pointer, which is fine for the literals
    // passed here.
    auto makeFolder = [](const char* name) {
        return [name](const TempFolder& at) { std::filesystem::create_directory(at / name); };
    };
    auto removeFolder = [](const char* name) {
        return [name](const TempFolder& at) { std::filesystem::remove(at / name); };
    };
    const Case cases[] = {
        {"temporary file cannot be made", makeFolder("stored-settings.json.tmp"),
         removeFolder("stored-settings.json.tmp")},
        {"disk is full",
         [](const TempFolder& at) {
             // Writes to /dev/full fail for lack of space. The error code swallows the complaint
             // when the link is still there from the attempt before.
             std::error_code exists;
             std::filesystem::create_symlink("/dev/full", at / "stored-settings.json.tmp", exists);
         },
         [](const TempFolder& at) { std::filesystem::remove(at / "stored-settings.json.tmp"); }},
        {"backup cannot be replaced", makeFolder("stored-settings.bak.tmp"), removeFolder("stored-settings.bak.tmp")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TempFolder rowFolder;
        LogCapture capture;
        std::filesystem::path main = rowFolder / StoredSettings::FileName;
        std::filesystem::path backup = rowFolder / StoredSettings::BackupName;
        StoredSettings settings(rowFolder.Path());
        settings.SetInt("coins", 1);
        ASSERT_TRUE(settings.Flush());
        settings.SetInt("coins", 2);
        ASSERT_TRUE(settings.Flush());
        // The main file now holds 2 and the backup 1; both have to stay byte for byte the same
        // through the failures.
        std::string oldMain = ReadText(main);
        std::string oldBackup = ReadText(backup);

        settings.SetInt("coins", 3);
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The obstacle is set up before each attempt, in case a failed flush has cleared it
            // away.
            row.breakIt(rowFolder);
            EXPECT_FALSE(settings.Flush());
            EXPECT_TRUE(settings.IsDirty());
        }
        EXPECT_EQ(capture.Count(LogLevel::Error, "not saved"), 1) << "one failure streak is logged once";
        EXPECT_EQ(ReadText(main), oldMain);
        EXPECT_EQ(ReadText(backup), oldBackup);
        // The disk still says 2 while the store in memory holds 3 and stays dirty, so the value is
        // not lost.
        EXPECT_EQ(StoredSettings(rowFolder.Path()).GetInt("coins"), 2);

        row.mendIt(rowFolder);
        EXPECT_TRUE(settings.Flush());
        EXPECT_FALSE(settings.IsDirty());
        EXPECT_EQ(StoredSettings(rowFolder.Path()).GetInt("coins"), 3);
        // The backup is the state before this write, with 2 coins; the failed attempts left no
        // trace in it.
        EXPECT_EQ(ReadText(backup), oldMain);

        // The successful flush ended the first streak, so this failure raises the count from 1 to
        // 2.
        settings.SetInt("coins", 4);
        row.breakIt(rowFolder);
        EXPECT_FALSE(settings.Flush());
        EXPECT_EQ(capture.Count(LogLevel::Error, "not saved"), 2) << "a new streak is logged again";
    }
    log.Expect("not saved");
}

// Reports from a child that writes settings in a loop, read without blocking.
class WriterReports {
public:
    enum class Poll { Nothing, Report, Ended };

    // Takes over the descriptor, which the destructor closes. The existing flags are kept and
    // non-blocking mode is added, so that Next returns at once when the pipe is empty.
    explicit WriterReports(int fd) : _fd(fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }
    ~WriterReports() { ::close(_fd); }

    Poll Next() {
        std::int64_t value = 0;
        ssize_t length = ::read(_fd, &value, sizeof value);
        // A report is 8 bytes, small enough for a pipe to pass it in one piece, so a full read is
        // one whole report.
        if (length == static_cast<ssize_t>(sizeof value)) {
            last = value;
            return Poll::Report;
        }
        // A length of 0 means that every write end is closed; an empty pipe with a living writer
        // gives -1.
        return length == 0 ? Poll::Ended : Poll::Nothing;
    }

    // Polls until a report or the end comes, and says how many empty polls that took.
    std::int64_t PollsUntilReport() {
        std::int64_t polls = 0;
        // The end of the pipe also stops the loop, so a child that died cannot keep the test
        // waiting here.
        for (Poll poll = Next(); poll == Poll::Nothing; poll = Next())
            ++polls;
        return polls;
    }

    std::int64_t last = 0; ///< the counter of the last write the child finished

private:
    int _fd;
};

TEST_F(StoredSettingsTest, KillDuringAWriteLeavesTheOldOrTheNewState) {
    constexpr int Kills = 50;
    // Length and letter both follow from the counter, so text from another write is recognised:
    // counter 1 gives 100001 times 'b', counter 2 gives 100002 times 'c'.
    auto payload = [](std::int64_t counter) {
        return std::string(100000 + static_cast<size_t>(counter % 977), static_cast<char>('a' + counter % 26));
    };
    // The seed is fixed, but the moment of a kill still depends on how many polls a write takes.
    std::mt19937 random(20240611);
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE(kill);
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            // The child goes on from the counter on disk, so the state builds up over all the
            // kills in one folder.
            StoredSettings settings(folder.Path());
            for (std::int64_t next = settings.GetInt("counter") + 1;; ++next) {
                settings.SetInt("counter", next);
                settings.SetString("text", payload(next));
                // The report is sent only after the flush is done. A kill between the two leaves
                // the disk one write ahead of the last report.
                if (!settings.Flush() || ::write(pipeEnds[1], &next, sizeof next) != static_cast<ssize_t>(sizeof next))
                    ::_exit(1);
            }
        }
        ::close(pipeEnds[1]);
        // With the parent's write end closed, the pipe ends as soon as the child is gone.
        std::int64_t lastReported = 0;
        {
            // One whole write, measured in polls of the pipe, sets the range of the moment of the kill, so it
            // lands anywhere in the next write without any clock.
            WriterReports reports(pipeEnds[0]);
            // The first report also includes the child's start and its loading, so only the wait
            // for the second one is used as the measure.
            reports.PollsUntilReport();
            std::int64_t pollsPerWrite = reports.PollsUntilReport();
            std::uniform_int_distribution<std::int64_t> moment(0, pollsPerWrite);
            for (std::int64_t polls = moment(random); polls > 0; --polls)
                reports.Next();
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            // Reports sent before the kill are still in the pipe and have to be read, or the last
            // known counter would be too low.
            while (reports.Next() == WriterReports::Poll::Report) {
            }
            lastReported = reports.last;
        }
        ASSERT_GT(lastReported, 0) << "the writing process stopped by itself";

        StoredSettings settings(folder.Path());
        std::int64_t counter = settings.GetInt("counter", -1);
        // After a report of 7 the file may hold 7, or 8 if that write was finished but not yet
        // reported.
        EXPECT_TRUE(counter == lastReported || counter == lastReported + 1)
            << "read " << counter << " after the child reported " << lastReported;
        EXPECT_TRUE(settings.GetString("text") == payload(counter)) << "the text belongs to the same write";

        std::string backupText = ReadText(BackupFile());
        // An early kill can come before there is any backup, and there is then nothing to parse.
        if (!backupText.empty()) {
            auto backup = nlohmann::json::parse(backupText);
            std::int64_t backupCounter = backup.at("counter").get<std::int64_t>();
            // With 8 in the main file the backup normally holds 7. It may hold 8 as well, when the
            // kill came after the backup was renewed and before the main file was replaced.
            EXPECT_TRUE(backupCounter == counter || backupCounter == counter - 1) << backupCounter;
            EXPECT_TRUE(backup.at("text").get<std::string>() == payload(backupCounter));
        }
        // The next round builds on this folder, so the test stops at the first failure instead of
        // repeating it.
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_THAT(BrokenFiles(folder.Path()), IsEmpty());
}

TEST_F(StoredSettingsTest, CurrentInstanceIsInstalledAndCleared) {
    EXPECT_FALSE(StoredSettings::HasCurrent());
    // Asking for the current store when none is installed throws instead of making one.
    EXPECT_THROW(StoredSettings::Current(), std::logic_error);
    StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder.Path()));
    StoredSettings::Current().SetInt("coins", 3);
    EXPECT_EQ(StoredSettings::Current().GetInt("coins"), 3);
    // A null pointer removes the installed store, so later tests start without one.
    StoredSettings::SetCurrent(nullptr);
    EXPECT_FALSE(StoredSettings::HasCurrent());
}
