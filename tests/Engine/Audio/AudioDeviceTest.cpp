/*
 * Opens audio devices on SDL drivers chosen through the environment and checks what the device
 * reports, then destroys a mixer while a device still uses it.
 */
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/SoundSource.h"
#include "Support/ScopedEnvironment.h"

namespace {

struct DriverCase {
    const char* driver;
    bool opens;
};

void PrintTo(const DriverCase& c, std::ostream* out) {
    *out << c.driver;
}

// The parameterised cases register as Drivers/AudioDeviceTest, which keeps them apart from the
// plain TEST that uses the same suite name.
class AudioDeviceTest : public testing::TestWithParam<DriverCase> {};

TEST_P(AudioDeviceTest, OpensWhereADriverExistsAndOtherwiseSaysWhy) {
    const DriverCase& c = GetParam();
    // SDL picks its driver from this variable when audio starts, so it must be set before the
    // device is made and stay in scope as long as the device does.
    const ScopedEnvironment driver("SDL_AUDIODRIVER", c.driver);
    AudioMixer mixer;

    const AudioDevice device(mixer);

    EXPECT_EQ(device.IsOpen(), c.opens);
    EXPECT_EQ(device.Error().empty(), c.opens) << device.Error();
    EXPECT_EQ(device.Driver(), c.opens ? c.driver : "");
}

TEST(AudioDeviceTest, SourcesFallSilentWhenTheMixerGoesBeforeTheDevice) {
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    auto mixer = std::make_unique<AudioMixer>();
    SoundSource source(*mixer);
    // A minute of sound cannot run out during the test, so silence afterwards can only come from
    // losing the mixer.
    source.SetClip(std::make_shared<AudioClip>("long", 1, std::vector<float>(AudioSampleRate * 60, 0.5f)));
    source.Play();
    const AudioDevice device(*mixer);
    ASSERT_TRUE(device.IsOpen());

    // Both the source and the open device outlive the mixer here, the reverse of the usual order
    // of destruction.
    mixer.reset();

    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_EQ(source.VoiceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioDeviceTest,
                         testing::Values(DriverCase{"dummy", true}, DriverCase{"no-such-driver", false}));
} // namespace
