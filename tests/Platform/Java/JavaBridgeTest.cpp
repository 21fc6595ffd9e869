/*
 * Checks how the bridge matches static Java calls to the methods it knows, and what it records of
 * them. Arguments keep the Java kind that follows from their C++ type, and a call that doesn't fit
 * throws a JavaError. Calls go on a bounded record whether they succeed or fail, and the tests
 * read them back from there.
 */
#include "Platform/Java/JavaBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Support/TestWorld.h"

using testing::HasSubstr;

class JavaBridgeTest : public TestWorld {
protected:
    JavaBridge& bridge = JavaBridge::Install(world);
};

TEST_F(JavaBridgeTest, AVibrationIsRecordedWithItsJavaKinds) {
    JavaClass vibration = JavaClass::Find(JavaBridge::VibrationClass);

    // The C++ type picks the Java kind: std::int64_t becomes a long, shown as 35L, while a plain
    // int stays an int. A void method returns std::monostate.
    JavaValue result = vibration.CallStatic("playVibration", std::int64_t{35}, 200, false);

    EXPECT_TRUE(std::holds_alternative<std::monostate>(result));
    ASSERT_EQ(bridge.Calls().size(), 1u);
    EXPECT_EQ(bridge.Calls().back().Text(), "com.custom.tools.VibrationManager.playVibration(35L, 200, false)");
}

TEST_F(JavaBridgeTest, ACallThatFitsNoMethodThrowsAsJavaWould) {
    struct Case {
        const char* className;
        const char* method;
        std::vector<JavaValue> args;
        // A part of the message, not the whole of it.
        const char* error;
    };
    const Case cases[] = {
        {"com.custom.tools.Missing", "playVibration", {}, "no Java class com.custom.tools.Missing"},
        {"com.custom.tools.VibrationManager", "vibrate", {}, "no static method"},
        {"com.custom.tools.VibrationManager",
         "playVibration",
         {std::int32_t{35}, std::int32_t{200}, false},
         "takes (long, int, boolean), not (int, int, boolean)"},
        {"com.custom.tools.VibrationManager", "playVibration", {std::int64_t{35}, std::int32_t{200}}, "takes"},
        {"io.pallix.foundation.apphost.AppHost", "run", {std::string("now")}, "takes (), not (String)"},
    };
    for (const Case& row : cases) {
        // Caught by hand rather than with EXPECT_THROW, because the message is checked too. In the
        // third row an int stands where a long is wanted, and it is not widened.
        try {
            bridge.CallStatic(row.className, row.method, row.args);
            ADD_FAILURE() << row.method << " should have thrown";
        } catch (const JavaError& error) {
            EXPECT_THAT(error.what(), HasSubstr(row.error));
        }
    }
    EXPECT_EQ(bridge.Calls().size(), std::size(cases)) << "failed calls are recorded too";
    EXPECT_THROW(JavaClass::Find("com.custom.tools.Missing"), JavaError);
}

TEST_F(JavaBridgeTest, TheRecordKeepsOnlyTheLatestCalls) {
    JavaClass vibration = JavaClass::Find(JavaBridge::VibrationClass);
    const int calls = int(JavaBridge::RecordLength) + 10;

    // The loop index is passed as the duration, so a recorded call tells its own place in the
    // series.
    for (int i = 0; i < calls; ++i)
        vibration.CallStatic("playVibration", std::int64_t{i}, 1, true);

    ASSERT_EQ(bridge.Calls().size(), JavaBridge::RecordLength);
    // The oldest calls are dropped first. If the record held 100, calls 0 to 109 would be made and
    // 10 to 109 kept, so the front is 110 - 100 = 10.
    EXPECT_EQ(std::get<std::int64_t>(bridge.Calls().front().args[0]), calls - std::int64_t(JavaBridge::RecordLength));
    EXPECT_EQ(std::get<std::int64_t>(bridge.Calls().back().args[0]), calls - 1);
}
