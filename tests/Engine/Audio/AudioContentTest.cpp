/*
 * Loads sound recipes and mixer assets from two content sets, "good" and "broken", and checks what
 * comes out: finished clips, a configured mixer, or a ContentError that names the mistake. Each
 * test picks its content set first, because the loads after it look names up there. The mixer
 * tests hand the loaded asset to the fixture's audio object and then move time on with Step, where
 * 60 steps make one second.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Audio/AudioMixerAsset.h"
#include "Engine/Audio/AudioWorld.h"
#include "Engine/Content/Resources.h"

namespace {

class AudioContentTest : public AudioWorld {};

TEST_F(AudioContentTest, RecipesAreRenderedOnceWhenTheyAreFirstLoaded) {
    UseContent("good");
    SoundClip& beep = *Resources::Load<SoundClip>("Beep");
    // The short name and the full path must lead to one shared object, so the pointers are
    // compared and not the contents.
    EXPECT_EQ(&beep, Resources::Load<SoundClip>("sounds/Beep"));
    EXPECT_NEAR(beep.Length(), 0.25, 1e-9);
    EXPECT_EQ(beep.Channels(), 1);
    EXPECT_GT(ToneAmplitude(std::vector<float>(beep.Samples()->Samples().begin(), beep.Samples()->Samples().end()),
                            660.0, 2400, 4800),
              0.5);

    const SoundClip& hum = *Resources::Load<SoundClip>("sounds/music/Hum");
    EXPECT_EQ(hum.Channels(), 2);
    EXPECT_NEAR(hum.Length(), 2.0, 1e-9);
    EXPECT_EQ(hum.Samples()->Name(), "sounds/music/Hum");
}

TEST_F(AudioContentTest, AMistakeInARecipeNamesItsFilePlaceAndReason) {
    UseContent("broken");
    try {
        Resources::Load<SoundClip>("Wobbly");
        // The real check sits in the catch block, so without this line a load that succeeds would
        // pass unnoticed.
        FAIL() << "a broken recipe loaded";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.Problems(), testing::ElementsAre(testing::StartsWith(
                                          "sounds/Wobbly.sound.json: layers[0].envelope.attack: -1 is out of range")));
    }
}

TEST_F(AudioContentTest, MixerAssetBuildsItsGroupsParametersAndStartSnapshot) {
    UseContent("good");
    const AudioMixerAsset& asset = *Resources::Load<AudioMixerAsset>("TestMixer");
    audio.Configure(asset);
    // Configuring twice must leave the same mixer as once. AddGroup throws on a path that is
    // already taken, and the count below has to stay at three: Master and its two children.
    audio.Configure(asset);
    AudioMixer& mixer = audio.Mixer();

    ASSERT_EQ(mixer.GroupCount(), 3);
    const MixerGroupId music = *mixer.FindGroup("Master/Music");
    const MixerGroupId sfx = *mixer.FindGroup("Master/SFX");
    EXPECT_EQ(mixer.Gain(MixerGroupId{}), -3.0f);
    EXPECT_EQ(mixer.Gain(sfx), -20.0f) << "the start snapshot applies at once";
    EXPECT_NEAR(mixer.Cutoff(music), 500.0f, 0.01f);
    EXPECT_TRUE(mixer.SetParameter("MusicVolume", -12.0f));
    EXPECT_EQ(mixer.Gain(music), -12.0f);
    EXPECT_EQ(mixer.GetLimiter().ceilingDb, -1.0f);
    EXPECT_EQ(mixer.GetLimiter().releaseSeconds, 0.2f);
    EXPECT_NE(asset.FindSnapshot("Plain"), nullptr);
    EXPECT_EQ(asset.FindSnapshot("Loud"), nullptr);

    ASSERT_TRUE(mixer.MoveToSnapshot("Plain", 0.5));
    Step(15);
    // Levels blend in amplitude, not in decibels. 15 steps are 0.25 s, half of the transition, so
    // the gain is the mean of 0.1 (-20 dB) and about 0.501 (-6 dB), roughly 0.30 or -10.4 dB; a
    // blend in decibels would give -13.
    EXPECT_NEAR(DbToGain(mixer.Gain(sfx)), (DbToGain(-20.0f) + DbToGain(-6.0f)) / 2, 1e-3);
    Step(15);
    EXPECT_EQ(mixer.Gain(sfx), -6.0f);
}

TEST_F(AudioContentTest, EffectsDuckTheMusicThroughTheAssetsDucking) {
    UseContent("good");
    audio.Configure(*Resources::Load<AudioMixerAsset>("TestMixer"));
    AudioSource& music = MakeSource("Music", ConstantClip(2.0, 0.1f));
    // The start snapshot holds Master/SFX at -20 dB, so this clip passes its group at about 0.05
    // and must still be loud enough to set off the ducking.
    AudioSource& effect = MakeSource("Effect", ConstantClip(2.0, 0.5f));
    music.SetOutput("Master/Music");
    effect.SetOutput("Master/SFX");
    music.Play();
    effect.Play();
    Step(30);
    EXPECT_NEAR(audio.Mixer().DuckingDb(*audio.Mixer().FindGroup("Master/Music")), -10.0f, 0.01f)
        << "ducking is applied once, however often the asset is configured";
}

struct MixerMistake {
    const char* asset;
    const char* problem;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type; without it a failing case is shown as raw bytes.
void PrintTo(const MixerMistake& c, std::ostream* out) {
    *out << c.asset;
}

// AudioWorld already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would add a second Test base.
class MixerMistakeTest : public AudioWorld, public testing::WithParamInterface<MixerMistake> {};

TEST_P(MixerMistakeTest, MixerAssetNamesThePathItDoesNotHave) {
    UseContent("broken");
    try {
        Resources::Load<AudioMixerAsset>(GetParam().asset);
        FAIL() << "a broken mixer loaded";
    } catch (const ContentError& error) {
        // One matcher in ElementsAre means exactly one problem, so a mistake must not set off
        // follow-up errors.
        EXPECT_THAT(error.Problems(), testing::ElementsAre(testing::HasSubstr(GetParam().problem)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, MixerMistakeTest,
    testing::Values(MixerMistake{"Orphan",
                                 "_groups[0].path: the parent \"Master/BGM\" of \"Master/BGM/Music\" is not listed"},
                    MixerMistake{"Twice", "_groups[1].path: \"Master/BGM\" is listed twice"},
                    MixerMistake{"BadPath", "_groups[0].path: \"SFX\" is not a path under \"Master\""},
                    MixerMistake{"LostParameter", "_parameters.BgmVolume: no group \"Master/BGM\""},
                    MixerMistake{"LostSnapshotGroup", "_snapshots[0].groups[0].path: no group \"Master/SFX\""},
                    MixerMistake{"LostDucking", "_ducking[0].target: no group \"Master/BGM\""},
                    MixerMistake{"LostStart", "_startSnapshot: no snapshot \"Quiet\""}));

} // namespace
