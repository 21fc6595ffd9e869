/*
 * Checks which messages reach the engine's log through the loggers, how an exception carries a
 * level of its own, and how wrappers treat loggers that throw or an empty list of them. The tests
 * send messages through a logger and count the engine's entries by level and text. Two
 * enumerations share a name here: plain LogLevel is the loggers' own, ::LogLevel the engine's.
 */
#include "Framework/Loggers/EngineConsoleLogger.h"
#include "Framework/Loggers/LoggerExtensions.h"
#include "Framework/Loggers/LoggerUtils.h"

#include "Support/StrictLogTest.h"

#include <stdexcept>

namespace {

namespace Loggers = ZorvTools::Loggers;
using Loggers::LogLevel;

/// A logger that breaks on every message.
class BrokenLogger : public Loggers::ILogger {
public:
    void Log(LogLevel, std::string_view) override { throw std::runtime_error("the log disk is full"); }
};

class LoggersTest : public StrictLogTest {};

TEST_F(LoggersTest, AnEngineLoggerWritesUpToItsLevelWithEachLevelsKindOfEntry) {
    Loggers::EngineConsoleLogger logger(LogLevel::Warning);
    // The two entries that will arrive as engine errors are announced beforehand; the warning
    // needs no notice.
    log.Expect("[EXCEPTION] ");
    log.Expect("plain error");
    logger.Log(LogLevel::Exception, "caught");
    logger.Log(LogLevel::Error, "plain error");
    logger.Log(LogLevel::Warning, "careful");
    // Information and Debug lie beyond the Warning limit, so neither may arrive.
    logger.Log(LogLevel::Information, "dropped info");
    logger.Log(LogLevel::Debug, "dropped debug");

    // Exception and Error share the engine's Error level, and the prefix tells them apart.
    EXPECT_EQ(log.Count(::LogLevel::Error, "[EXCEPTION] caught"), 1);
    EXPECT_EQ(log.Count(::LogLevel::Error, "plain error"), 1);
    EXPECT_EQ(log.Count(::LogLevel::Warning, "careful"), 1);
    EXPECT_EQ(log.Count(::LogLevel::Info, "dropped"), 0);

    Loggers::EngineConsoleLogger chatty(LogLevel::Debug);
    chatty.Log(LogLevel::Information, "info");
    chatty.Log(LogLevel::Debug, "details");
    EXPECT_EQ(log.Count(::LogLevel::Info, "info"), 1);
    // Debug messages arrive as Info, marked by their prefix.
    EXPECT_EQ(log.Count(::LogLevel::Info, "[Debug] details"), 1);
}

TEST_F(LoggersTest, AnExceptionIsLoggedAtTheLevelItIsMarkedWith) {
    Loggers::EngineConsoleLogger logger(LogLevel::Debug);
    try {
        // The marked exception can still be caught as a std::runtime_error. Catching it by
        // reference keeps the mark, which a copy to the base type would cut off.
        throw Loggers::SetLogLevel(std::runtime_error("no network"), LogLevel::Warning);
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(Loggers::GetLogLevel(error, LogLevel::Error), LogLevel::Warning);
        // Error is only the fallback for an unmarked exception, so the Warning mark wins over it.
        Loggers::LogException(logger, "while loading", error, LogLevel::Error);
    }
    EXPECT_EQ(log.Count(::LogLevel::Warning, "while loading\n"), 1);
    EXPECT_EQ(log.Count(::LogLevel::Warning, "no network"), 1);

    std::logic_error plain("unmarked");
    EXPECT_EQ(Loggers::GetLogLevel(plain, LogLevel::Information), LogLevel::Information);
    // Wrapped but never marked, so it has to give the fallback just as the bare exception does.
    Loggers::WithData<std::logic_error> empty(plain);
    EXPECT_EQ(Loggers::GetLogLevel(empty, LogLevel::Debug), LogLevel::Debug) << "an empty data table";

    auto remarked = Loggers::SetLogLevel(Loggers::SetLogLevel(plain, LogLevel::Error), LogLevel::Debug);
    EXPECT_EQ(Loggers::GetLogLevel(remarked, LogLevel::Warning), LogLevel::Debug) << "a second mark replaces";
    EXPECT_STREQ(remarked.what(), "unmarked");
}

TEST_F(LoggersTest, ShorthandsCarryTheExceptionsTextOnTheLineAfterTheMessage) {
    Loggers::EngineConsoleLogger logger(LogLevel::Debug);
    std::runtime_error error("boom");
    log.Expect("boom");
    Loggers::LogError(logger, "saving failed", error);
    Loggers::LogWarning(logger, "retrying", error);
    Loggers::LogInfo(logger, "saved");
    Loggers::LogDebug(logger, "took 3 ms");
    // The message comes first, then a line break, then the exception's full text.
    EXPECT_EQ(log.Count(::LogLevel::Error, "saving failed\n" + Loggers::FullText(error)), 1);
    EXPECT_EQ(log.Count(::LogLevel::Warning, "retrying\n"), 1);
    EXPECT_EQ(log.Count(::LogLevel::Info, "saved"), 1);
    EXPECT_EQ(log.Count(::LogLevel::Info, "[Debug] took 3 ms"), 1);
    EXPECT_NE(Loggers::FullText(error).find("boom"), std::string::npos);
}

TEST_F(LoggersTest, WrappersNeverLetAFailingLoggerReachTheCaller) {
    auto broken = std::make_shared<BrokenLogger>();
    auto engine = std::make_shared<Loggers::EngineConsoleLogger>(LogLevel::Debug);

    // Even a lone logger has to be wrapped; handed back bare, its exception would reach the
    // caller.
    auto single = Loggers::LoggerUtils::GetLoggerWrapper({broken}, false);
    ASSERT_NE(single, nullptr);
    EXPECT_NO_THROW(single->Log(LogLevel::Error, "lost"));

    // The broken logger stands first, so the second hears the message only if the wrapper carries
    // on after a failure.
    auto both = Loggers::LoggerUtils::GetLoggerWrapper({broken, engine}, false);
    ASSERT_NE(both, nullptr);
    EXPECT_NO_THROW(both->Log(LogLevel::Warning, "still heard"));
    EXPECT_EQ(log.Count(::LogLevel::Warning, "still heard"), 1);
}

TEST_F(LoggersTest, NoLoggersGiveAStubOnlyWhenAskedFor) {
    EXPECT_EQ(Loggers::LoggerUtils::GetLoggerWrapper({}, false), nullptr);
    auto stub = Loggers::LoggerUtils::GetLoggerWrapper({}, true);
    ASSERT_NE(stub, nullptr);
    // The stub swallows even an Error, so the log stays empty and no notice is needed.
    stub->Log(LogLevel::Error, "nowhere");
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
