/*
 * Checks what moves the audio mixer's clock: the world's real frame time, an opened sound device,
 * or nothing while something is paused. The first two suites install an AudioSystem into the
 * fixture's world and compare the mixer's time with the frames run. The last ones cover the single
 * installation and the two kinds of pause, using a mixer that renders into a capture.
 */
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioWorld.h"
#include "Support/ScopedEnvironment.h"

namespace {

struct ClockCase {
    float timeScale;
    double frameSeconds; ///< real time of each frame
};

void PrintTo(const ClockCase& c, std::ostream* out) {
    *out << "time scale " << c.timeScale << ", frames of " << c.frameSeconds << " s";
}

class SilentClockTest : public TestWorld, public testing::WithParamInterface<ClockCase> {};

// A delay of 0.25 s and a clip of 0.5 s must end at 0.75 s of real time, even at time scale 0,
// where scaled time would never get there.
TEST_P(SilentClockTest, ClipsStartAndEndOnRealTimeWithoutADevice) {
    const ClockCase& c = GetParam();
    AudioSystem& audio = AudioSystem::Install(world, AudioOutput::Silent);
    SoundClip clip(ConstantClip(0.5));
    AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    source.SetClip(&clip);
    world.SetTimeScale(c.timeScale);

    source.Play(0.25);
    double elapsed = 0.0;
    // Stops one frame short of 0.75 s. Frames of 1/60 s run 44 times here and the 45th ends the
    // clip; frames of 0.5 s run once. The 1e-9 keeps rounding in the sum from letting the ending
    // frame into the loop.
    while (elapsed + c.frameSeconds < 0.75 - 1e-9) {
        world.RunFrame(c.frameSeconds);
        elapsed += c.frameSeconds;
        EXPECT_TRUE(source.IsPlaying()) << elapsed << " s in";
    }
    EXPECT_NEAR(audio.Mixer().Time(), elapsed, 1.0 / AudioSampleRate);
    world.RunFrame(c.frameSeconds);
    EXPECT_FALSE(source.IsPlaying()) << "the delay and the clip have passed";
}

INSTANTIATE_TEST_SUITE_P(Clocks, SilentClockTest,
                         testing::Values(ClockCase{1.0f, 1.0 / 60}, ClockCase{0.0f, 1.0 / 60},
                                         ClockCase{3.0f, 1.0 / 30}, ClockCase{1.0f, 0.5}));

struct DeviceCase {
    const char* driver;
    bool opens;
};

void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << c.driver;
}

class AudioDeviceChoiceTest : public TestWorld, public testing::WithParamInterface<DeviceCase> {};

TEST_P(AudioDeviceChoiceTest, SoundCardDrivesTheMixerWhenOneOpensAndTheFrameClockOtherwise) {
    const DeviceCase& c = GetParam();
    // Must be set before Install, which opens the device; SDL's dummy driver opens without any
    // sound hardware.
    const ScopedEnvironment driver("SDL_AUDIODRIVER", c.driver);
    AudioSystem& audio = AudioSystem::Install(world, AudioOutput::Device);
    ASSERT_EQ(audio.HasDevice(), c.opens);
    EXPECT_EQ(audio.DeviceError().empty(), c.opens);

    if (c.opens) {
        // The device may pull between these two reads, so held may exceed before; only once the
        // world is paused must the time stand still.
        const double before = audio.Mixer().Time();
        world.SetPaused(true);
        const double held = audio.Mixer().Time();
        Step(30);
        EXPECT_GE(held, before);
        EXPECT_EQ(audio.Mixer().Time(), held) << "a paused world's device pulls nothing";
        world.SetPaused(false);
    } else {
        Step(30);
        // 30 steps of 1/60 s make 0.5 s.
        EXPECT_NEAR(audio.Mixer().Time(), 0.5, 1e-6) << "the mixer falls back on the world's real time";
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioDeviceChoiceTest,
                         testing::Values(DeviceCase{"dummy", true}, DeviceCase{"no-such-driver", false}));

TEST(AudioSystemTest, OneIsInstalledSilentlyOnFirstUseAndOnlyOnce) {
    World world;
    AudioSystem& first = AudioSystem::Current();
    EXPECT_EQ(&AudioSystem::Current(), &first);
    EXPECT_FALSE(first.HasDevice());
    EXPECT_THROW(AudioSystem::Install(world, AudioOutput::Silent), std::logic_error);
}

class AudioPauseTest : public AudioWorld {};

// The clips hold 0.25 and 0.125, so the level of a captured sample tells which source is sounding.
TEST_F(AudioPauseTest, WorldPauseHoldsEveryVoiceAndListenerPauseHoldsThoseThatHeedIt) {
    AudioSource& heeds = MakeSource("Heeds", ConstantClip(0.5, 0.25f));
    AudioSource& ignores = MakeSource("Ignores", ConstantClip(0.5, 0.125f));
    ignores.SetIgnorePause(true);
    heeds.Play();
    ignores.Play();
    Step(6);

    world.SetPaused(true);
    EXPECT_TRUE(Listen(60).empty()) << "nothing is rendered while the world is paused";
    world.SetPaused(false);
    EXPECT_NEAR(heeds.Time(), 0.1, 1e-6);
    EXPECT_NEAR(ignores.Time(), 0.1, 1e-6);

    audio.SetListenerPaused(true);
    EXPECT_TRUE(audio.ListenerPaused());
    const std::vector<float> held = Listen(12);
    EXPECT_NEAR(held.back(), 0.125f, 1e-6) << "only the source that ignores the pause is heard";
    // The wide tolerance leaves room for the fade, during which the clip still advances.
    EXPECT_NEAR(heeds.Time(), 0.1, 0.01) << "held after a fade of a few milliseconds";
    EXPECT_NEAR(ignores.Time(), 0.3, 1e-6);

    audio.SetListenerPaused(false);
    // Twelve steps would bring the ignoring source exactly to its end at 0.5 s; the thirteenth
    // takes it clearly past. The held one is then near 0.32 s and needs the next twelve.
    Step(13);
    EXPECT_FALSE(ignores.IsPlaying());
    EXPECT_TRUE(heeds.IsPlaying()) << "the held source owes the time it was held";
    Step(12);
    EXPECT_FALSE(heeds.IsPlaying());
}

} // namespace
