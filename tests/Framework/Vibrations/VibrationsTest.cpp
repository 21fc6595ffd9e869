/*
 * Checks which Java calls come out of vibration requests, using a bridge that records them. A
 * request goes from VibrationManager, which holds the on/off option, to the registered service,
 * which turns the type's preset into one call. Without StartService there is no service, and the
 * manager then does nothing.
 */
#include "Framework/Vibrations/VibrationManager.h"
#include "Framework/Vibrations/ZorvVibrationsService_Android.h"

#include "Support/TestWorld.h"

namespace {

using ZorvTools::VibrationManager;
using ZorvTools::VibrationType;
using ZorvTools::ZorvVibrations::ZorvVibrationsService;
using ZorvTools::ZorvVibrations::ZorvVibrationsService_Android;

class VibrationsTest : public TestWorld {
protected:
    // Runs before the test body, so the bridge is in place before a service is started.
    void SetUp() override { bridge = &JavaBridge::Install(world); }
    // Hands the Android service over to the registry, which owns it from then on.
    void StartService() { ZorvVibrationsService::Register(std::make_unique<ZorvVibrationsService_Android>()); }
    std::vector<std::string> Calls() const {
        std::vector<std::string> texts;
        for (const JavaCall& call : bridge->Calls())
            texts.push_back(call.Text());
        return texts;
    }

    JavaBridge* bridge = nullptr;
};

TEST_F(VibrationsTest, APresetBecomesOneCallOfThePhonesVibrationClass) {
    StartService();
    struct Case {
        VibrationType type;
        const char* call;
    };
    // The text shows argument types as well as values: 35L is a Java long, while 200 is an int.
    const Case cases[] = {
        {VibrationType::ImpactHeavy, "com.custom.tools.VibrationManager.playVibration(35L, 200, false)"},
        {VibrationType::Selection, "com.custom.tools.VibrationManager.playVibration(10L, 20, true)"},
        {VibrationType::Failed, "com.custom.tools.VibrationManager.playVibration(150L, 70, false)"},
        {VibrationType::Peek, "com.custom.tools.VibrationManager.playVibration(15L, 10, true)"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.call);
        // Calls pile up over the loop, so each row checks for growth by one and then looks at the
        // last call.
        size_t before = bridge->Calls().size();
        VibrationManager::PlayVibration(row.type);
        ASSERT_EQ(bridge->Calls().size(), before + 1);
        EXPECT_EQ(bridge->Calls().back().Text(), row.call);
    }
}

TEST_F(VibrationsTest, NoneAndTheHapticsOptionOffNeverReachThePhone) {
    StartService();
    VibrationManager::PlayVibration(VibrationType::None);
    // Asks the service directly as well, so None has to be ignored there too and not just in the
    // manager.
    ZorvVibrationsService::Instance()->PlayVibration(VibrationType::None);
    VibrationManager::SetIsEnabled(false);
    VibrationManager::PlayVibration(VibrationType::Standard);
    VibrationManager::PlayVibration(VibrationType::ImpactLight);
    EXPECT_TRUE(Calls().empty());

    // Requests made while the option was off are lost and not held back, so the count is 1 after
    // this one and not 3.
    VibrationManager::SetIsEnabled(true);
    VibrationManager::PlayVibration(VibrationType::Pop);
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(VibrationsTest, ATypeWithoutAPresetIsReportedByNumberAndDoesNotVibrate) {
    StartService();
    log.Expect("Internal error. Vibration type '3' is not implemented.");
    // The cast passes a number that has no preset, which must end in a message and not in some
    // other preset's vibration.
    VibrationManager::PlayVibration(VibrationType(3));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(VibrationsTest, WithoutAStartedServiceHapticsDoNothing) {
    // A null instance also shows that no service is left over from an earlier test.
    EXPECT_EQ(ZorvVibrationsService::Instance(), nullptr);
    VibrationManager::PlayVibration(VibrationType::ImpactMedium);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(VibrationManager::IsEnabled()) << "the option starts on";
}

} // namespace
