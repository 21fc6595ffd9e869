#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/System/Log.h"

inline std::vector<std::string> Texts(const std::vector<LogEntry>& entries) {
    std::vector<std::string> texts;
    for (const LogEntry& entry : entries)
        texts.push_back(entry.text);
    return texts;
}

/// Fails the test on any error it did not declare with `log.Expect`, and on any declared error that never came.
class StrictLogTest : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_THAT(Texts(log.Errors()), testing::IsEmpty()) << "unexpected errors were logged";
        EXPECT_THAT(log.UnmetExpectations(), testing::IsEmpty()) << "expected errors were not logged";
    }

    LogCapture log;
};
