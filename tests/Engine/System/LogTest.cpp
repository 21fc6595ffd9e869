/*
 * Tests the log by its outputs: captures, the log file, standard error and added sinks. Most tests
 * use the fixture's capture, named log, and announce the errors they cause with Expect. The test
 * of the capture itself makes its own, so its deliberately unmet expectation stays local.
 */
#include "Engine/System/Log.h"

#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/System/TempFolder.h"
#include "Support/StrictLogTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LogTest : public StrictLogTest {};

TEST(LogCaptureTest, CountsOnlyUnexpectedErrorsAndExceptions) {
    LogCapture capture;
    Log::Info("loaded {} goods", 12);
    Log::Warning("slow frame");
    Log::Error("missing texture {}", "apple");
    Log::Exception(std::runtime_error("boom"), "BellAction on /Shop/Bell in Update");
    Log::Error("missing sound {}", "pop");
    // Expect also covers entries logged earlier, and matches by a part of the text.
    capture.Expect("texture");
    capture.Expect("never logged");

    EXPECT_EQ(capture.Entries().size(), 5u);
    // The texture error is expected and drops out, while the exception is listed among the errors,
    // in logging order.
    EXPECT_THAT(Texts(capture.Errors()), ElementsAre(HasSubstr("boom"), "missing sound pop"));
    EXPECT_THAT(capture.UnmetExpectations(), ElementsAre("never logged"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "sound"), 1);

    // Without this the five entries above would still be in the final list.
    capture.Clear();
    {
        // Captures stack: while the inner one lives both receive the entry, and after its end only
        // the outer one does.
        LogCapture inner;
        Log::Info("seen by both");
        EXPECT_EQ(inner.Entries().size(), 1u);
    }
    Log::Info("seen by the outer one");
    EXPECT_THAT(Texts(capture.Entries()), ElementsAre("seen by both", "seen by the outer one"));
}

TEST_F(LogTest, ExceptionEntryNamesContextTypeAndMessage) {
    log.Expect("index 7");
    Log::Exception(std::out_of_range("index 7"), "ShelfView on /Shop/Shelf in Start");
    auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Exception);
    // The text is built as context, type name and message, joined by colons.
    EXPECT_EQ(entries[0].text, "ShelfView on /Shop/Shelf in Start: std::out_of_range: index 7");
}

TEST_F(LogTest, FileGetsEveryEntryAndStandardErrorOnlyWarningsAndWorse) {
    TempFolder folder;
    ASSERT_TRUE(Log::OpenFile(folder / "quillory.log"));
    log.Expect("cannot find");
    log.Expect("went wrong");
    testing::internal::CaptureStderr();
    Log::Info("quiet note");
    Log::Warning("loud note");
    Log::Error("cannot find {}", "x");
    Log::Exception(std::logic_error("went wrong"), "Here");
    std::string stderrText = testing::internal::GetCapturedStderr();
    // The file is closed before it is read, and the entry logged next must not reach it.
    Log::CloseFile();
    Log::Info("after closing");

    std::string fileText = ReadText(folder / "quillory.log");
    EXPECT_THAT(fileText, HasSubstr("info: quiet note\n"));
    EXPECT_THAT(fileText, HasSubstr("warning: loud note\n"));
    EXPECT_THAT(fileText, HasSubstr("error: cannot find x\n"));
    EXPECT_THAT(fileText, HasSubstr("exception: Here: std::logic_error: went wrong\n"));
    EXPECT_THAT(fileText, Not(HasSubstr("after closing")));
    // Four entries give exactly four line ends, so the file has no header or closing line.
    EXPECT_EQ(std::count(fileText.begin(), fileText.end(), '\n'), 4);

    EXPECT_THAT(stderrText, Not(HasSubstr("quiet note")));
    EXPECT_THAT(stderrText, HasSubstr("warning: loud note"));
    EXPECT_THAT(stderrText, HasSubstr("error: cannot find x"));
    EXPECT_THAT(stderrText, HasSubstr("went wrong"));
}

TEST_F(LogTest, OpeningANewFileReplacesTheLastRunsLog) {
    TempFolder folder;
    WriteText(folder / "quillory.log", "an old run\n");
    ASSERT_TRUE(Log::OpenFile(folder / "quillory.log"));
    Log::Info("a new run");
    Log::CloseFile();
    EXPECT_THAT(ReadText(folder / "quillory.log"), Not(HasSubstr("an old run")));

    log.Expect("cannot open the log file");
    // The parent folder does not exist: OpenFile does not create it, but returns false and logs an
    // error.
    EXPECT_FALSE(Log::OpenFile(folder / "missing" / "quillory.log"));
}

TEST_F(LogTest, EntriesFromManyThreadsArriveWhole) {
    constexpr int Threads = 8;
    constexpr int PerThread = 400;
    TempFolder folder;
    ASSERT_TRUE(Log::OpenFile(folder / "quillory.log"));
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([t] {
            // The tail is 64 copies of a letter chosen by thread, 'a' for 0 up to 'h' for 7, so
            // text mixed in from another thread would be noticed.
            for (int i = 0; i < PerThread; ++i)
                Log::Info("thread {} entry {} {}", t, i, std::string(64, 'a' + t));
        });
    // All threads have to finish before the file closes, or late entries would be missing from it.
    for (std::thread& thread : threads)
        thread.join();
    Log::CloseFile();

    auto entries = log.Entries();
    ASSERT_EQ(entries.size(), static_cast<size_t>(Threads * PerThread));
    // Holds, for each thread, the entry number that has to come next. Threads may interleave
    // freely, but each one must count 0, 1, 2 and so on.
    std::vector<int> nextOfThread(Threads, 0);
    for (const LogEntry& entry : entries) {
        int t = 0, i = 0;
        // The assertion stops the test before an unread thread number could be used as an index.
        ASSERT_EQ(std::sscanf(entry.text.c_str(), "thread %d entry %d", &t, &i), 2) << entry.text;
        EXPECT_EQ(i, nextOfThread[t]++) << "one thread's entries arrive in its order";
        EXPECT_EQ(entry.text.substr(entry.text.size() - 64), std::string(64, 'a' + t));
    }
    std::string fileText = ReadText(folder / "quillory.log");
    // 8 threads with 400 entries each make 3200 lines.
    EXPECT_EQ(std::count(fileText.begin(), fileText.end(), '\n'), Threads * PerThread);
}

TEST_F(LogTest, SinkThatLogsOrThrowsDoesNotStopTheLog) {
    // The condition matters: a sink that logged on every entry would also be answering its own.
    LogSinkId noisy = Log::AddSink([](const LogEntry& entry) {
        if (entry.text == "trigger")
            Log::Info("logged from inside a sink");
    });
    LogSinkId failing = Log::AddSink([](const LogEntry&) { throw std::runtime_error("sink broke"); });
    testing::internal::CaptureStderr();
    Log::Info("trigger");
    // Captured output has to be fetched here, before the checks, which also gives standard error
    // back.
    std::string stderrText = testing::internal::GetCapturedStderr();
    Log::RemoveSink(noisy);
    Log::RemoveSink(failing);
    Log::Info("after");

    // The entry logged inside a sink does not go round the sinks again. It appears on standard
    // error instead, although ordinary info entries do not.
    EXPECT_THAT(Texts(log.Entries()), ElementsAre("trigger", "after"));
    EXPECT_THAT(stderrText, HasSubstr("logged from inside a sink"));
    EXPECT_THAT(stderrText, HasSubstr("sink broke"));
}
