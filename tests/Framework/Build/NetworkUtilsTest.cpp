/*
 * These tests step simulated time to check waits for the network, with and without a time limit. A
 * wait looks at the network at intervals, so each step is sized to end between two checks or just
 * past one.
 */
#include "Framework/Build/NetworkUtils.h"

#include "Engine/System/Network.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace ZorvTools::NetworkUtils;

class NetworkUtilsTest : public TestWorld {};

TEST_F(NetworkUtilsTest, ATimedWaitGivesUpAfterItsTimeAndSucceedsWhenTheNetworkComesBack) {
    Network::SetReachable(false);
    EXPECT_FALSE(IsInternetReachable());
    Quib::Task<bool> wait = WaitForInternetReachableAsync(0.5f);
    // Ends between the checks at 400 and 500 ms. The last interval is cut short to meet the limit.
    StepSeconds(0.45);
    EXPECT_FALSE(wait.IsCompleted()) << "checks after 0, 200, 400 and 500 ms";
    StepSeconds(0.1);
    // Running out of time is a normal result of false, not a failure or a cancellation.
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_FALSE(wait.Result());

    Quib::Task<bool> second = WaitForInternetReachableAsync(5.0f);
    StepSeconds(0.3);
    Network::SetReachable(true);
    // 0.3 + 0.15 = 0.45 s, just past the check at 400 ms.
    StepSeconds(0.15);
    ASSERT_TRUE(second.IsCompletedSuccessfully()) << "seen at the check after 400 ms";
    EXPECT_TRUE(second.Result());
    EXPECT_TRUE(WaitForInternetReachableAsync(0.0f).Result()) << "reachable at once";
}

TEST_F(NetworkUtilsTest, AnOpenWaitEndsWhenTheNetworkComesBackOrIsCancelled) {
    Network::SetReachable(false);
    Quib::CancellationSource source;
    Quib::Task<> cancelled = WaitForInternetReachableAsync(source.Token());
    Quib::Task<> waiting = WaitForInternetReachableAsync();
    StepSeconds(1);
    EXPECT_FALSE(waiting.IsCompleted());
    source.Cancel();
    Step();
    EXPECT_TRUE(cancelled.IsCancelled());
    Network::SetReachable(true);
    StepSeconds(0.25);
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}

} // namespace
