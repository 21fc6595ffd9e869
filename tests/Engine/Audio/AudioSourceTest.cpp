/*
 * Tests the AudioSource component inside a running world: when it starts and stops with its
 * object, how its voices add up, and how it finds its output group. MakeSource puts a source on an
 * object, Step runs the world without looking at the sound, and Listen runs it and returns the
 * samples heard. Both count in steps of a sixtieth of a second, so Listen moves clips and delays
 * on just as Step does. The fixture also supplies the mixer and a log in which warnings are
 * counted.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioMixerAsset.h"
#include "Engine/Audio/AudioWorld.h"
#include "Engine/Content/Resources.h"

namespace {

class AudioSourceTest : public AudioWorld {};

TEST_F(AudioSourceTest, PlaysOnStartAndAgainEachTimeItIsEnabled) {
    AudioSource& source = MakeSource("Speaker", ConstantClip(0.5));
    source.SetPlayOnStart(true);
    EXPECT_FALSE(source.IsPlaying()) << "it waits for its start, so code may set it up first";
    Step();
    EXPECT_TRUE(source.IsPlaying());

    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    // Enabling plays the clip from the beginning and does not resume it, because play on start is
    // set.
    source.SetEnabled(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);

    // Switching off the object must silence the source just as disabling the component does.
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.VoiceCount(), 0);
}

TEST_F(AudioSourceTest, DestroyingTheObjectSilencesEveryVoiceWithoutAClick) {
    AudioSource& source = MakeSource("Speaker", ConstantClip(2.0, 0.25f));
    source.SetLoop(true);
    source.Play();
    // A looping main voice and a one-shot of the same clip, 0.25 each. The loop would never end by
    // itself, so only the destruction can silence it.
    source.PlayOnce(source.Clip());
    EXPECT_NEAR(Listen(6).back(), 0.5f, 1e-6);

    // The source goes with its object, so nothing below may use the reference; only the mixer's
    // output is examined.
    Destroy(source.Owner());
    const std::vector<float> tail = Listen(3);
    EXPECT_EQ(tail.back(), 0.0f);
    float largestStep = 0.0f;
    for (size_t i = 2; i < tail.size(); i += 2)
        largestStep = std::max(largestStep, std::abs(tail[i] - tail[i - 2]));
    EXPECT_LT(largestStep, 0.02f);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheMainClipAndStopEndsThemAll) {
    AudioSource& source = MakeSource("Speaker", ConstantClip(1.0, 0.125f));
    SoundClip pop(ConstantClip(0.2, 0.25f));
    source.Play();
    source.PlayOnce(&pop);
    Step(3);
    source.PlayOnce(&pop, 0.5f);
    EXPECT_EQ(source.VoiceCount(), 3);
    // The second pop plays at half volume: 0.125 for the clip, 0.25 for the first pop and 0.5 *
    // 0.25 for the second.
    EXPECT_NEAR(Listen(3).back(), 0.125f + 0.25f + 0.125f, 1e-6);

    // The second pop began at 0.05 s and lasts 0.2 s. Listen has brought the time to 0.1 s and
    // these steps bring it to 0.3 s, well within the main clip's 1 s.
    Step(12);
    EXPECT_EQ(source.VoiceCount(), 1) << "the one-shots end with their clip";
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOnce(&pop);
    source.Stop();
    EXPECT_EQ(source.VoiceCount(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

struct ShapeCase {
    float pitch;
    bool loop;
    double heardFor; ///< seconds before it falls silent, within 2 s
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << "pitch " << c.pitch << (c.loop ? ", looping" : "");
}

// Combines the world fixture with a parameter, since AudioWorld is itself a GoogleTest fixture.
class AudioSourceShapeTest : public AudioWorld, public testing::WithParamInterface<ShapeCase> {};

TEST_P(AudioSourceShapeTest, PitchAndLoopDecideHowLongAHalfSecondClipSounds) {
    const ShapeCase& c = GetParam();
    AudioSource& source = MakeSource("Speaker", ConstantClip(0.5, 0.5f));
    source.SetPitch(c.pitch);
    source.SetLoop(c.loop);
    source.SetVolume(0.5f);
    source.Play();

    // 120 steps are 2 s, the whole window the cases refer to; the looping case is cut off there
    // and not by the source.
    const std::vector<float> heard = Listen(120);
    const auto sounding = std::count_if(heard.begin(), heard.end(), [](float sample) { return sample != 0.0f; }) / 2;
    EXPECT_NEAR(static_cast<double>(sounding) / AudioSampleRate, c.heardFor, 0.002);
    EXPECT_NEAR(Peak(heard), 0.25, 1e-6) << "volume scales the clip";
}

// Half a second over the pitch: 0.25 s at 2 and 1 s at 0.5.
INSTANTIATE_TEST_SUITE_P(Shapes, AudioSourceShapeTest,
                         testing::Values(ShapeCase{1.0f, false, 0.5}, ShapeCase{2.0f, false, 0.25},
                                         ShapeCase{0.5f, false, 1.0}, ShapeCase{1.0f, true, 2.0}));

TEST_F(AudioSourceTest, PlaysIntoItsOutputGroupAndWarnsOnceOfAnUnknownOne) {
    const MixerGroupId sfx = audio.Mixer().AddGroup("Master/SFX");
    AudioSource& source = MakeSource("Speaker", ConstantClip(1.0, 0.25f));
    source.SetOutput("Master/SFX");
    source.Play();
    audio.Mixer().SetGain(sfx, SilenceDb);
    // Gives the gain time to glide down, as the voice was already playing when the group was
    // silenced.
    Step(6);
    EXPECT_EQ(Peak(Listen(3)), 0.0) << "the silent group holds it";

    source.SetOutput("Master/Nowhere");
    source.Play();
    // A second voice into the same unknown group: both are heard, 0.25 + 0.25, but the warning
    // must be logged only once.
    source.PlayOnce(source.Clip());
    EXPECT_NEAR(Listen(6).back(), 0.5f, 1e-6) << "an unknown group plays into Master";
    EXPECT_EQ(log.Count(LogLevel::Warning, "no group \"Master/Nowhere\""), 1);
}

TEST_F(AudioSourceTest, DelayedPlayWaitsAndTimeMovesThroughTheClip) {
    AudioSource& source = MakeSource("Speaker", ConstantClip(1.0));
    source.Play(0.5);
    Step(15);
    EXPECT_TRUE(source.IsPlaying()) << "waiting counts as playing";
    EXPECT_EQ(source.Time(), 0.0);
    Step(30);
    // 45 steps are 0.75 s, of which the delay took 0.5.
    EXPECT_NEAR(source.Time(), 0.25, 1e-6);
    source.SetTime(0.9);
    // Three steps are 0.05 s, from 0.9 to 0.95; three more reach the end of the 1 s clip.
    Step(3);
    EXPECT_NEAR(source.Time(), 0.95, 1e-6);
    Step(3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ContentSetsEveryFieldAndTheMixerAssetConfiguresTheMixer) {
    UseContent("good");
    // Has to come before the speaker is used: it creates Master/SFX, and without that group the
    // source would log the warning that the last line rules out.
    audio.Configure(*Resources::Load<AudioMixerAsset>("TestMixer"));
    AudioSource& speaker = *Resources::Instantiate("Speaker").GetComponent<AudioSource>();
    EXPECT_EQ(speaker.Clip(), Resources::Load<SoundClip>("sounds/Beep"));
    EXPECT_EQ(speaker.Output(), "Master/SFX");
    EXPECT_EQ(speaker.Volume(), 0.5f);
    EXPECT_EQ(speaker.Pitch(), 2.0f);
    EXPECT_TRUE(speaker.Loop());
    EXPECT_TRUE(speaker.IgnorePause());
    Step();
    // Nothing here calls Play, so the start has to come from the content.
    EXPECT_TRUE(speaker.IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

} // namespace
