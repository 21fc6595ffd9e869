/*
 * Drives an AudioMixer with no sound device and measures what its sources, groups, snapshots,
 * limiter and ducking produce. Time moves in two ways: Render returns interleaved stereo samples
 * to measure, while Advance moves the clock when only the state matters. Both move the same clock,
 * so each call shifts the starting point of the next. Gain changes and stops glide over a short
 * stretch, so tests that measure a level first render some frames and drop them. Clips are sines
 * where a level or frequency is measured, and constants where timing or the sum of voices is.
 */
#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/SoundSource.h"

#include "Engine/Audio/AudioTestSupport.h"

namespace {
// The root group is there in a new mixer without being added, and "Master" finds this id.
constexpr MixerGroupId Master{0};
constexpr float ToneAmplitudeLevel = 0.25f;
/// Frames to let a gain glide to its value before measuring.
constexpr int SettleFrames = 2048;

// Level against an untouched sine of the given amplitude, whose RMS is amplitude / sqrt(2). 0 dB
// means unchanged and half the RMS gives about -6.02 dB; an RMS of zero gives minus infinity, so
// silence has to be checked another way.
double LevelDb(double rms, double amplitude) {
    return 20.0 * std::log10(rms / (amplitude / std::numbers::sqrt2));
}

struct GainCase {
    float masterDb;
    float sfxDb;
    std::optional<float> heardDb; ///< empty: silence
};

void PrintTo(const GainCase& c, std::ostream* out) {
    *out << "master " << c.masterDb << " dB, sfx " << c.sfxDb << " dB";
}

class GroupGainTest : public testing::TestWithParam<GainCase> {};

TEST_P(GroupGainTest, SourceIsHeardAtTheSumOfItsGroupsLevels) {
    const GainCase& c = GetParam();
    AudioMixer mixer;
    const MixerGroupId sfx = mixer.AddGroup("Master/SFX");
    mixer.SetGain(Master, c.masterDb);
    mixer.SetGain(sfx, c.sfxDb);
    SoundSource source(mixer);
    source.SetGroup(sfx);
    source.SetClip(SineClip(1000, 1.0, ToneAmplitudeLevel));
    source.Play();

    // Thrown away, so that the glide from the starting gain does not colour the measured stretch.
    Render(mixer, SettleFrames);
    const std::vector<float> out = Render(mixer, 4800);

    // A group at -80 dB must give exact zeros and not merely a very quiet tone, hence the peak and
    // not a level.
    if (c.heardDb)
        EXPECT_NEAR(LevelDb(Rms(out), ToneAmplitudeLevel), *c.heardDb, 0.05);
    else
        EXPECT_EQ(Peak(out), 0.0);
}

// Decibels add along the path: -6 on Master and -6 on the group are heard as -12. Either of the
// two at -80 silences the source, whatever the other says.
INSTANTIATE_TEST_SUITE_P(Levels, GroupGainTest,
                         testing::Values(GainCase{0, 0, 0.0f}, GainCase{0, -6, -6.0f}, GainCase{-6, -6, -12.0f},
                                         GainCase{6, 0, 6.0f}, GainCase{0, -80, std::nullopt},
                                         GainCase{-80, 0, std::nullopt}));

TEST(AudioMixerTest, BoundParameterIsTheLevelOfItsGroup) {
    AudioMixer mixer;
    const MixerGroupId bgm = mixer.AddGroup("Master/BGM");
    mixer.BindParameter("BgmVolume", bgm);

    struct Row {
        float set;
        float read;
    };
    // Values are held to -80..20 dB: 30 reads back as 20 and -100 as -80, and the call still
    // reports success. The row with 0 comes last because the checks after the loop expect that
    // level.
    for (const Row row : {Row{-10, -10}, Row{30, 20}, Row{-100, -80}, Row{0, 0}}) {
        EXPECT_TRUE(mixer.SetParameter("BgmVolume", row.set));
        EXPECT_EQ(mixer.Parameter("BgmVolume"), row.read) << row.set;
        EXPECT_EQ(mixer.Gain(bgm), row.read) << row.set;
    }
    // NaN is refused rather than clamped, and the level set before it stays.
    EXPECT_FALSE(mixer.SetParameter("BgmVolume", NAN));
    EXPECT_EQ(mixer.Parameter("BgmVolume"), 0.0f);
    EXPECT_FALSE(mixer.SetParameter("NoSuchVolume", -6));
    EXPECT_FALSE(mixer.Parameter("NoSuchVolume"));

    // The snapshot asks for -40 dB and 500 Hz on a group whose level belongs to a parameter, so
    // only the cutoff may change.
    mixer.AddSnapshot({"Quiet", {{"Master/BGM", -40.0f, 500.0f}}});
    ASSERT_TRUE(mixer.MoveToSnapshot("Quiet", 0.0));
    EXPECT_EQ(mixer.Gain(bgm), 0.0f) << "a snapshot leaves a bound level alone";
    EXPECT_NEAR(mixer.Cutoff(bgm), 500.0f, 0.01f) << "but moves its cutoff";
}

struct LowPassCase {
    double toneHz;
    float cutoffHz;
    double lowestDb;
    double highestDb;
};

void PrintTo(const LowPassCase& c, std::ostream* out) {
    *out << c.toneHz << " Hz under " << c.cutoffHz << " Hz";
}

class LowPassTest : public testing::TestWithParam<LowPassCase> {};

TEST_P(LowPassTest, GroupCutoffLowersTonesAboveIt) {
    const LowPassCase& c = GetParam();
    AudioMixer mixer;
    const MixerGroupId music = mixer.AddGroup("Master/Music");
    mixer.SetCutoff(music, c.cutoffHz);
    SoundSource source(mixer);
    source.SetGroup(music);
    source.SetClip(SineClip(c.toneHz, 1.0, ToneAmplitudeLevel));
    source.Play();

    // Lets the filter and the gain settle before the level is taken.
    Render(mixer, 4800);
    const double db = LevelDb(Rms(Render(mixer, 4800)), ToneAmplitudeLevel);

    EXPECT_GE(db, c.lowestDb);
    EXPECT_LE(db, c.highestDb);
}

// At the cutoff itself the tone drops by about 3 dB. 8000 Hz is three octaves above 1000 Hz, where
// a filter of 12 dB per octave takes off about 36 dB and one of 6 dB only 18, so the -30 limit
// calls for the steeper kind. With the cutoff open the tone must pass practically unchanged.
INSTANTIATE_TEST_SUITE_P(Tones, LowPassTest,
                         testing::Values(LowPassCase{200, 1000, -0.5, 0.1}, LowPassCase{1000, 1000, -3.5, -2.5},
                                         LowPassCase{8000, 1000, -200, -30},
                                         LowPassCase{8000, OpenCutoffHz, -0.01, 0.01}));

struct SnapshotCase {
    std::vector<SnapshotWeight> weights;
    double seconds;
    // Seconds advanced after the transition has begun, at which the values below are expected.
    double after;
    float music1Gain; ///< amplitude
    float music2Gain;
    float cutoffHz;
};

void PrintTo(const SnapshotCase& c, std::ostream* out) {
    *out << c.weights.size() << " snapshots over " << c.seconds << " s, " << c.after << " s in";
}

class SnapshotTest : public testing::TestWithParam<SnapshotCase> {};

TEST_P(SnapshotTest, GroupsMoveTowardsTheBlendOverTheTransition) {
    const SnapshotCase& c = GetParam();
    AudioMixer mixer;
    mixer.AddGroup("Master/BGM");
    const MixerGroupId music1 = mixer.AddGroup("Master/BGM/Music1");
    const MixerGroupId music2 = mixer.AddGroup("Master/BGM/Music2");
    mixer.AddSnapshot({"Music1", {{"Master/BGM/Music1", 0.0f}, {"Master/BGM/Music2", -80.0f}}});
    mixer.AddSnapshot({"Music2Lowpass", {{"Master/BGM/Music1", -80.0f, 500.0f}, {"Master/BGM/Music2", 0.0f, 500.0f}}});
    // Puts the groups on known levels, music1 full and music2 silent, so that each case starts its
    // blend from the same place.
    ASSERT_TRUE(mixer.MoveToSnapshot("Music1", 0.0));
    mixer.Advance(0.1);

    ASSERT_TRUE(mixer.MoveToBlend(c.weights, c.seconds));
    mixer.Advance(c.after);

    // Where a case expects an amplitude of 0, the mixer has to read the same floor that GainToDb
    // gives for 0.
    EXPECT_NEAR(mixer.Gain(music1), GainToDb(c.music1Gain), 0.01);
    EXPECT_NEAR(mixer.Gain(music2), GainToDb(c.music2Gain), 0.01);
    // The tolerance is a thousandth of the expected value, as the cutoffs range from 500 Hz up to
    // the open one.
    EXPECT_NEAR(mixer.Cutoff(music1), c.cutoffHz, c.cutoffHz * 1e-3);
}

const std::vector<SnapshotWeight> ToMusic2{{"Music2Lowpass", 1.0f}};
const float Open = OpenCutoffHz;

// Gains move linearly in amplitude and cutoffs geometrically: halfway gives 0.5 and sqrt(Open *
// 500), and 0.5 s into 2 s gives 0.75, 0.25 and Open^0.75 * 500^0.25. Weights are shares of their
// sum, so 1 and 3 count as 0.25 and 0.75. The Music1 snapshot names no cutoff and therefore counts
// as open. A transition of 0 s is complete at once.
INSTANTIATE_TEST_SUITE_P(Transitions, SnapshotTest,
                         testing::Values(SnapshotCase{ToMusic2, 1.0, 0.5, 0.5f, 0.5f, std::sqrt(Open * 500.0f)},
                                         SnapshotCase{ToMusic2, 2.0, 0.5, 0.75f, 0.25f,
                                                      std::pow(Open, 0.75f) * std::pow(500.0f, 0.25f)},
                                         SnapshotCase{ToMusic2, 1.0, 1.0, 0.0f, 1.0f, 500.0f},
                                         SnapshotCase{ToMusic2, 0.0, 0.0, 0.0f, 1.0f, 500.0f},
                                         SnapshotCase{{{"Music1", 1.0f}, {"Music2Lowpass", 3.0f}},
                                                      0.0,
                                                      0.0,
                                                      0.25f,
                                                      0.75f,
                                                      std::pow(Open, 0.25f) * std::pow(500.0f, 0.75f)}));

TEST(AudioMixerTest, TransitionIsHeardHalfwayAndANewOneStartsFromThere) {
    AudioMixer mixer;
    const MixerGroupId music = mixer.AddGroup("Master/Music");
    mixer.AddSnapshot({"On", {{"Master/Music", 0.0f}}});
    mixer.AddSnapshot({"Off", {{"Master/Music", -80.0f}}});
    SoundSource source(mixer);
    source.SetGroup(music);
    source.SetClip(SineClip(1000, 2.0, ToneAmplitudeLevel));
    source.Play();
    Render(mixer, 4800);

    ASSERT_TRUE(mixer.MoveToSnapshot("Off", 1.0));
    // The next 0.02 s are centred on 0.5 s, so the gain falls from 0.51 to 0.49 across them and
    // averages one half.
    Render(mixer, Frames(0.49));
    const double halfway = Rms(Render(mixer, Frames(0.02)));
    EXPECT_NEAR(halfway / (ToneAmplitudeLevel / std::numbers::sqrt2), 0.5, 0.01);

    // A new transition starts from the level reached so far, 1 - 0.51 = 0.49, and not from either
    // snapshot. Half a second later it has covered half of the remaining 0.51 and stands at 0.745.
    ASSERT_TRUE(mixer.MoveToSnapshot("On", 1.0));
    EXPECT_NEAR(mixer.Gain(music), GainToDb(0.49f), 0.01) << "0.51 s into the fade";
    mixer.Advance(0.5);
    EXPECT_NEAR(mixer.Gain(music), GainToDb(0.49f + 0.51f / 2.0f), 0.01);
    EXPECT_FALSE(mixer.MoveToSnapshot("Nowhere", 1.0));
}

TEST(AudioMixerTest, CutoffSweepsWithoutAClick) {
    AudioMixer mixer;
    const MixerGroupId music = mixer.AddGroup("Master/Music");
    mixer.AddSnapshot({"Muffled", {{"Master/Music", 0.0f, 300.0f}}});
    SoundSource source(mixer);
    source.SetGroup(music);
    source.SetClip(SineClip(440, 1.0, 0.5f));
    source.Play();
    Render(mixer, 1000);

    ASSERT_TRUE(mixer.MoveToSnapshot("Muffled", 0.05));
    // Twice the length of the sweep, so its end and the settled tone are examined too.
    const std::vector<float> out = Render(mixer, Frames(0.1));

    float largestStep = 0.0f;
    // The samples are interleaved, so a distance of two compares neighbours in the same channel.
    for (size_t i = 2; i < out.size(); i += 2)
        largestStep = std::max(largestStep, std::abs(out[i] - out[i - 2]));
    // The steepest step of a sine is 2 * pi * frequency / sample rate * amplitude. Lowering the
    // cutoff only makes the tone quieter, so anything more than 5% above that is a jump made by
    // the filter.
    const float sineStep = 2.0f * std::numbers::pi_v<float> * 440.0f / AudioSampleRate * 0.5f;
    EXPECT_LT(largestStep, 1.05f * sineStep) << "no step steeper than the tone's own";
}

struct StartCase {
    double clockBefore; ///< seconds rendered before the play
    double delay;
    int chunkFrames; ///< size of each render call
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << "delay " << c.delay << " s after " << c.clockBefore << " s, chunks of " << c.chunkFrames;
}

class DelayedStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(DelayedStartTest, FirstSampleLandsOnTheDelayedFrame) {
    const StartCase& c = GetParam();
    AudioMixer mixer;
    // Moves the clock on first, to show that the delay counts from the call to Play and not from
    // the mixer's start.
    Render(mixer, Frames(c.clockBefore));
    SoundSource source(mixer);
    source.SetClip(ConstantClip(0.1, 0.5f));
    source.Play(c.delay);
    EXPECT_TRUE(source.IsPlaying()) << "a waiting source counts as playing";

    const int expected = Frames(c.delay);
    std::vector<float> out;
    // Two samples make a frame, so this runs until 100 frames past the expected start; a late
    // start still shows up as a wrong number.
    while (static_cast<int>(out.size()) < 2 * (expected + 100)) {
        const std::vector<float> chunk = Render(mixer, c.chunkFrames);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    // The constant clip is non-zero from its first sample, so the first non-zero output marks the
    // start. Its full 0.5 also shows that playing does not fade in.
    const auto first = std::find_if(out.begin(), out.end(), [](float sample) { return sample != 0.0f; });
    ASSERT_NE(first, out.end());
    EXPECT_EQ((first - out.begin()) / 2, expected);
    EXPECT_EQ(*first, 0.5f);
}

// The chunk sizes place the start differently within a render call. 777 frames are exactly 21
// chunks of 37, so that start falls on the first frame of a chunk.
INSTANTIATE_TEST_SUITE_P(Delays, DelayedStartTest,
                         testing::Values(StartCase{0.0, 0.0, 512}, StartCase{0.0, 0.01, 512},
                                         StartCase{0.0371, 0.25, 100}, StartCase{0.5, 777.0 / AudioSampleRate, 37}));

struct EndCase {
    float pitch;
    double clipSeconds;
    double endSeconds;
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << "pitch " << c.pitch << ", " << c.clipSeconds << " s clip";
}

class VoiceEndTest : public testing::TestWithParam<EndCase> {};

TEST_P(VoiceEndTest, OneShotEndsOnTimeWithoutADevice) {
    const EndCase& c = GetParam();
    AudioMixer mixer;
    SoundSource source(mixer);
    source.SetPitch(c.pitch);
    source.PlayOnce(ConstantClip(c.clipSeconds));

    // Stops a millisecond short of the end, and the next call goes a millisecond past it, which
    // pins the end between the two. Nothing is rendered, so voices have to end by the clock alone.
    mixer.Advance(c.endSeconds - 0.001);
    EXPECT_EQ(source.VoiceCount(), 1);
    mixer.Advance(0.002);
    EXPECT_EQ(source.VoiceCount(), 0);
    // The two uneven advances must add up to the frame count of a single one, with no rounding
    // lost in between.
    EXPECT_EQ(mixer.Frame(), Frames(c.endSeconds + 0.001));
}

TEST_P(VoiceEndTest, ClipSoundsForItsLengthOverThePitch) {
    const EndCase& c = GetParam();
    AudioMixer mixer;
    SoundSource source(mixer);
    source.SetPitch(c.pitch);
    source.SetClip(ConstantClip(c.clipSeconds));
    source.Play();

    const std::vector<float> out = Render(mixer, Frames(c.endSeconds + 0.1));
    // Counts samples of both channels and halves them into frames; one frame of leeway covers
    // rounding at the end.
    const auto sounding = std::count_if(out.begin(), out.end(), [](float sample) { return sample != 0.0f; }) / 2;
    EXPECT_NEAR(static_cast<double>(sounding), Frames(c.endSeconds), 1.0);
    EXPECT_FALSE(source.IsPlaying());
}

// The end is the clip length over the pitch: 0.5 s at pitch 2 lasts 0.25 s, and 0.25 s at pitch
// 0.5 lasts 0.5 s.
INSTANTIATE_TEST_SUITE_P(Pitches, VoiceEndTest,
                         testing::Values(EndCase{1.0f, 0.5, 0.5}, EndCase{2.0f, 0.5, 0.25}, EndCase{0.5f, 0.25, 0.5}));

TEST(AudioMixerTest, LoopGoesRoundUntilItIsSwitchedOff) {
    AudioMixer mixer;
    SoundSource source(mixer);
    source.SetClip(ConstantClip(0.5));
    source.SetLoop(true);
    source.Play();

    // Two full passes of 0.5 s and half of a third, so the time reads 0.25 and not 1.25.
    mixer.Advance(1.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25, 1e-6);

    // 0.25 s of the pass are left: after 0.2 s it still plays, and 0.1 s more takes it past the
    // end.
    source.SetLoop(false);
    mixer.Advance(0.2);
    EXPECT_TRUE(source.IsPlaying()) << "the pass under way plays to its end";
    mixer.Advance(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioMixerTest, OneShotsOverlapAndStopFadesEverything) {
    AudioMixer mixer;
    SoundSource source(mixer);
    source.SetClip(ConstantClip(1.0, 0.25f));
    source.Play();
    source.PlayOnce(ConstantClip(1.0, 0.125f));
    source.PlayOnce(ConstantClip(1.0, 0.125f));
    EXPECT_EQ(source.VoiceCount(), 3);
    // 0.25 + 0.125 + 0.125. These are exact binary fractions, so the sum can be compared without a
    // tolerance.
    EXPECT_EQ(Render(mixer, 100).back(), 0.5f);

    mixer.Advance(0.5);
    source.Play();
    EXPECT_EQ(source.Time(), 0.0) << "Play starts the main voice again";
    EXPECT_EQ(source.VoiceCount(), 3) << "the one-shots go on";
    // 1024 frames leave time for the replaced main voice to fade out; until then it adds to the
    // sum, though VoiceCount no longer includes it.
    EXPECT_EQ(Render(mixer, 1024).back(), 0.5f);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.VoiceCount(), 0);
    // The voices are gone from the count at once, while their fade is still to come in the output.
    const std::vector<float> tail = Render(mixer, 1024);
    EXPECT_EQ(tail.back(), 0.0f);
    float largestStep = 0.0f;
    for (size_t i = 2; i < tail.size(); i += 2)
        largestStep = std::max(largestStep, std::abs(tail[i] - tail[i - 2]));
    // Coming down from 0.5 in steps below 0.01 takes at least 50 frames.
    EXPECT_LT(largestStep, 0.01f) << "stopping fades rather than clicks";
}

class LimiterTest : public testing::TestWithParam<bool> {};

TEST_P(LimiterTest, LimiterKeepsLoudMixesUnderTheCeiling) {
    const bool limited = GetParam();
    AudioMixer mixer;
    mixer.SetLimiter({limited});
    const MixerGroupId sfx = mixer.AddGroup("Master/SFX");
    // About double, so each 0.9 sine reaches roughly 1.8 and the four together go far beyond full
    // scale.
    mixer.SetGain(sfx, 6.0f);
    std::vector<SoundSource> sources;
    for (double hz : {220.0, 330.0, 440.0, 550.0}) {
        // This reference holds only until the next emplace_back, which may reallocate. The vector
        // then moves sources that are already playing, so a move must carry their voices along.
        SoundSource& source = sources.emplace_back(mixer);
        source.SetGroup(sfx);
        source.SetClip(SineClip(hz, 1.0, 0.9f));
        source.Play();
    }

    const std::vector<float> out = Render(mixer, Frames(1.0));

    if (limited) {
        EXPECT_LE(Peak(out), DbToGain(mixer.GetLimiter().ceilingDb) + 1e-6);
        EXPECT_GT(Rms(out), 0.3) << "held down, not silenced";
    } else {
        // The mixer does not clamp by itself, so with the limiter off samples above 1.0 reach the
        // output.
        EXPECT_GT(Peak(out), 1.0) << "without the limiter this mix clips";
    }
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, LimiterTest, testing::Bool());

TEST(AudioMixerTest, EffectGroupDucksTheMusicWhileItSounds) {
    AudioMixer mixer;
    const MixerGroupId bgm = mixer.AddGroup("Master/BGM");
    mixer.AddGroup("Master/SFX");
    const MixerGroupId fade = mixer.AddGroup("Master/SFX/FadeBgm");
    mixer.AddDucking({"Master/SFX/FadeBgm", "Master/BGM", -12.0f, -40.0f, 0.05f, 0.2f});
    SoundSource music(mixer);
    music.SetGroup(bgm);
    music.SetClip(SineClip(220, 1.0, ToneAmplitudeLevel));
    music.SetLoop(true);
    music.Play();
    SoundSource effects(mixer);
    effects.SetGroup(fade);
    // Measures only the 220 Hz of the music, so the 3000 Hz effect does not count. Each call
    // renders 4800 frames and so moves the clock as well.
    const auto musicLevel = [&] { return ToneAmplitude(Render(mixer, 4800), 220, 0, 0, 2) / ToneAmplitudeLevel; };

    Render(mixer, 4800);
    EXPECT_NEAR(musicLevel(), 1.0, 0.01);

    effects.PlayOnce(SineClip(3000, 0.5, ToneAmplitudeLevel));
    Render(mixer, 4800);
    EXPECT_NEAR(musicLevel(), DbToGain(-12.0f), 0.01);
    EXPECT_NEAR(mixer.DuckingDb(bgm), -12.0f, 0.01);

    // Longer than the whole 0.5 s effect, so it has ended and the music has had time to come back.
    Render(mixer, Frames(0.6));
    EXPECT_NEAR(musicLevel(), 1.0, 0.01) << "back up once the effect has ended";
    EXPECT_EQ(mixer.DuckingDb(bgm), 0.0f);
}

TEST(AudioMixerTest, EffectUnderASilencedBusDucksNothing) {
    AudioMixer mixer;
    const MixerGroupId bgm = mixer.AddGroup("Master/BGM");
    const MixerGroupId sfx = mixer.AddGroup("Master/SFX");
    const MixerGroupId fade = mixer.AddGroup("Master/SFX/FadeBgm");
    mixer.AddDucking({"Master/SFX/FadeBgm", "Master/BGM", -12.0f, -40.0f, 0.05f, 0.2f});
    // The mute sits on the parent while the effect plays in the child, so the ducking has to judge
    // the effect with the gains above it included.
    mixer.SetGain(sfx, SilenceDb);
    SoundSource effects(mixer);
    effects.SetGroup(fade);
    effects.SetClip(SineClip(3000, 1.0, ToneAmplitudeLevel));
    effects.Play();

    Render(mixer, 4800);
    EXPECT_EQ(mixer.DuckingDb(bgm), 0.0f) << "a muted effect must not make the music dip";
    // The same voice now sets off the ducking, which shows that it was playing all along and only
    // the mute kept the music up.
    mixer.SetGain(sfx, 0.0f);
    Render(mixer, 4800);
    EXPECT_NEAR(mixer.DuckingDb(bgm), -12.0f, 0.01);
}

TEST(AudioMixerTest, PauseHoldsSourcesAndTheirDelays) {
    AudioMixer mixer;
    SoundSource held(mixer);
    SoundSource ignoring(mixer);
    SoundSource waiting(mixer);
    ignoring.SetIgnorePause(true);
    for (SoundSource* source : {&held, &ignoring, &waiting})
        source->SetClip(ConstantClip(2.0));
    held.Play();
    ignoring.Play();
    // 0.1 s of this delay pass before the pause and 0.1 s remain after it. Of the last 0.3 s, 0.2
    // s are then left for the clip.
    waiting.Play(0.2);

    mixer.Advance(0.1);
    mixer.SetPaused(true);
    mixer.Advance(0.5);
    // Of the 0.6 s so far, only the 0.1 s before the pause count for a held source; the one that
    // ignores the pause gets them all.
    EXPECT_NEAR(held.Time(), 0.1, 1e-6);
    EXPECT_NEAR(ignoring.Time(), 0.6, 1e-6);
    EXPECT_TRUE(waiting.IsPlaying());
    EXPECT_EQ(waiting.Time(), 0.0);

    mixer.SetPaused(false);
    mixer.Advance(0.3);
    EXPECT_NEAR(held.Time(), 0.4, 1e-6);
    EXPECT_NEAR(waiting.Time(), 0.2, 0.006) << "the delay waited out the pause";
}

TEST(AudioMixerTest, DestroyedSourceFallsSilentAndMovedSourcePlaysOn) {
    AudioMixer mixer;
    SoundSource moved;
    {
        SoundSource first(mixer);
        first.SetClip(ConstantClip(1.0, 0.25f));
        first.Play();
        // The voice goes over with the move, so the end of first at the closing brace must not
        // stop it.
        moved = std::move(first);
        EXPECT_FALSE(first.IsPlaying());
        EXPECT_TRUE(moved.IsPlaying());

        SoundSource doomed(mixer);
        doomed.SetClip(ConstantClip(1.0, 0.25f));
        doomed.Play();
        EXPECT_EQ(Render(mixer, 64).back(), 0.5f);
    }
    // 1024 frames are enough for the destroyed source to fade out, leaving only the 0.25 of the
    // moved one.
    EXPECT_EQ(Render(mixer, 1024).back(), 0.25f);
}

TEST(AudioMixerTest, SourceOutlivingItsMixerDoesNothing) {
    auto mixer = std::make_unique<AudioMixer>();
    SoundSource source(*mixer);
    source.SetClip(ConstantClip(1.0));
    source.Play();
    mixer.reset();

    source.Play();
    source.SetVolume(0.5f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.VoiceCount(), 0);
    // The source keeps its own volume, so it can be set and read with no mixer left.
    EXPECT_EQ(source.Volume(), 0.5f);
}

TEST(AudioMixerTest, GroupsAreAddedUnderExistingParentsAndFoundByPath) {
    AudioMixer mixer;
    const MixerGroupId sfx = mixer.AddGroup("Master/SFX");
    const MixerGroupId effects = mixer.AddGroup("Master/SFX/Effects");
    EXPECT_EQ(mixer.FindGroup("Master/SFX/Effects"), effects);
    EXPECT_EQ(mixer.FindGroup("Master"), Master);
    EXPECT_EQ(mixer.GroupPath(sfx), "Master/SFX");
    EXPECT_FALSE(mixer.FindGroup("Master/Effects"));

    // In turn: a path already taken, a parent that does not exist, an empty name, a path outside
    // Master, and an empty name below an existing group.
    for (const char* bad : {"Master/SFX", "Master/BGM/Music1", "Master/", "Music", "Master/SFX/"})
        EXPECT_THROW(mixer.AddGroup(bad), std::invalid_argument) << bad;
    EXPECT_THROW(mixer.AddSnapshot({"Broken", {{"Master/Nowhere", 0.0f}}}), std::invalid_argument);
    EXPECT_THROW(mixer.AddDucking({"Master/SFX", "Master/Nowhere"}), std::invalid_argument);

    SoundSource source(mixer);
    source.SetGroup(effects);
    EXPECT_THROW(source.SetGroup(MixerGroupId{99}), std::invalid_argument);
    // A refused group leaves the source in the one it had.
    EXPECT_EQ(source.Group(), effects);
}
} // namespace
