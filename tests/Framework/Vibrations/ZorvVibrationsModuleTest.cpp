/*
 * Checks that the phone's vibration service comes into being when the host runs and not when the
 * module is added. The same request is made twice: before the run it reaches no phone, and after
 * it there is one Java call.
 */
#include "Framework/Vibrations/ZorvVibrationsModule.h"

#include "Framework/Vibrations/VibrationManager.h"
#include "Framework/Vibrations/ZorvVibrationsService.h"
#include "Host/ApplicationHost/AppHost.h"
#include "Platform/Java/JavaBridge.h"
#include "Support/TestWorld.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class ZorvVibrationsModuleTest : public TestWorld {
protected:
    // Counts playVibration alone, so other Java calls made during start-up cannot disturb the
    // totals.
    size_t Vibrations() const {
        return size_t(std::count_if(bridge.Calls().begin(), bridge.Calls().end(),
                                    [](const JavaCall& call) { return call.method == "playVibration"; }));
    }

    JavaBridge& bridge = JavaBridge::Install(world);
};

TEST_F(ZorvVibrationsModuleTest, TheHostsRunMakesThePhonesVibrationsTheService) {
    using namespace ZorvTools;
    auto builder = Pallix::AppHost::CreateDefault();
    // The extension returns the builder it was given, so calls can be chained.
    EXPECT_EQ(&ZorvVibrations::ZorvVibrationsModuleExtensions::AddZorvVibrations(*builder), builder.get());
    VibrationManager::PlayVibration(VibrationType::Pop);
    EXPECT_EQ(Vibrations(), 0u) << "no service before the host has run";

    Quib::Task<> run = Pallix::AppHostBuilderExtensions::RunAsync(*builder);
    // No frame is stepped, so the whole start-up has to finish inside RunAsync.
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    ASSERT_NE(ZorvVibrations::ZorvVibrationsService::Instance(), nullptr);
    VibrationManager::PlayVibration(VibrationType::Pop);
    EXPECT_EQ(Vibrations(), 1u);
}

} // namespace
