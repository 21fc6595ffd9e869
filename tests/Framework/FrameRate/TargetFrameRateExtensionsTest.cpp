/*
 * Registers a target frame rate on an application host builder in four forms: a number, a mode, or
 * a function returning either. The rate must reach the world only when the built host runs, not at
 * registration. A World with the Java bridge installed receives the result, and a made-up screen
 * list gives the modes something to choose from.
 */
#include "Framework/FrameRate/TargetFrameRateExtensions.h"

#include "Engine/Scene/World.h"
#include "Framework/FrameRate/TargetFrameRateUtils.h"
#include "Host/ApplicationHost/AppHost.h"
#include "Host/Errors.h"
#include "Platform/Java/JavaBridge.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using ZorvTools::TargetFrameRateMode;
using namespace ZorvTools::TargetFrameRateExtensions;

TEST(TargetFrameRateExtensionsTest, EachFormSetsTheRateWhenTheHostRuns) {
    struct Case {
        const char* name;
        std::function<void(Pallix::IAppHostBuilder&)> add;
        int rate;
    };
    const Case cases[] = {
        {"rate", [](Pallix::IAppHostBuilder& b) { SetTargetFrameRate(b, 45); }, 45},
        {"mode", [](Pallix::IAppHostBuilder& b) { SetTargetFrameRate(b, TargetFrameRateMode::MaxSupported); }, 120},
        {"rate function",
         [](Pallix::IAppHostBuilder& b) { SetTargetFrameRate(b, std::function<int()>([] { return 30; })); }, 30},
        {"mode function",
         [](Pallix::IAppHostBuilder& b) {
             // Expects 90 although the screen below offers only 60 and 120, because the limited
             // modes don't look at the screen's rates.
             SetTargetFrameRate(
                 b, std::function<TargetFrameRateMode()>([] { return TargetFrameRateMode::LimitedTo90Hz; }));
         },
         90},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        World world;
        JavaBridge::Install(world);
        // The highest rate in this list, 120, is what the MaxSupported row must find.
        ZorvTools::TargetFrameRateUtils::SetScreenResolutions({{1080, 1920, 60, 1}, {1080, 1920, 120, 1}});
        // A starting value that no row expects, so a rate set too early or not at all is noticed.
        world.SetTargetFrameRate(0);
        auto builder = Pallix::AppHost::CreateDefault();
        row.add(*builder);
        EXPECT_EQ(world.TargetFrameRate(), 0) << "nothing before the run";
        auto host = builder->Build();
        // The task must already be complete on return, since the rate is read on the next line
        // without waiting.
        ASSERT_TRUE(host->RunAsync({}).IsCompletedSuccessfully());
        EXPECT_EQ(world.TargetFrameRate(), row.rate);
    }
}

TEST(TargetFrameRateExtensionsTest, AnEmptyFunctionIsRefusedAtOnce) {
    World world;
    JavaBridge::Install(world);
    auto builder = Pallix::AppHost::CreateDefault();
    // The function's type picks the overload, so both are covered. The throw comes from the
    // registration call itself; no host is built.
    EXPECT_THROW(SetTargetFrameRate(*builder, std::function<int()>()), Pallix::ArgumentNullError);
    EXPECT_THROW(SetTargetFrameRate(*builder, std::function<TargetFrameRateMode()>()), Pallix::ArgumentNullError);
}

} // namespace
